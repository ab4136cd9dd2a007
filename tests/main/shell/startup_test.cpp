#include <gtest/gtest.h>

#include "main/doralune_program.h"
#include "main/schedule/form1.h"
#include "main/shell/dialog2.h"
#include "main/shell/dialog3.h"
#include "tests/support/harness.h"
#include "tests/support/installed_folder.h"

namespace doralune {
namespace {

TEST(StartUp, AfterTheInstallerTheProgramShowsItsSplashAddsItsIconAndStaysResident) {
  support::Harness harness;
  support::installDataFolder(harness.root);
  Doralune program;
  program.start<Dialog3>();

  Dialog2& splash = program.form<Dialog2>();
  ASSERT_TRUE(splash.isLoaded());
  EXPECT_TRUE(splash.Visible());
  EXPECT_EQ(splash.Label1.Caption().toStdString(), "Version 5.0 Me");
  ASSERT_EQ(harness.desktop.trayIcons.size(), 1u);
  EXPECT_EQ(harness.desktop.trayIcons.at(1).tip.toStdString(), "Doralune 5.0 Me");
  Form1& timers = program.form<Form1>();
  EXPECT_TRUE(timers.isLoaded());
  EXPECT_FALSE(timers.Visible());

  harness.advance(10000);
  EXPECT_FALSE(program.hasEnded());
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_EQ(harness.desktop.trayIcons.size(), 1u);
  EXPECT_TRUE(harness.prompter.messages().isEmpty());
}

TEST(StartUp, AMissingGameEndsTheStartAndLeavesTheIconForTheDesktop) {
  support::Harness harness;
  support::installDataFolder(harness.root, false);
  Doralune program;
  harness.prompter.answer(rt::MsgResult::OK);
  program.start<Dialog3>();

  ASSERT_EQ(harness.prompter.messages(), QStringList{"The file: 'Brickola.exe' does not Exists"});
  EXPECT_TRUE(harness.exit.ended);
  EXPECT_EQ(harness.desktop.trayIcons.size(), 1u);
}

}  // namespace

}  // namespace doralune
