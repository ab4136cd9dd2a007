#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "main/doralune_program.h"
#include "main/schedule/timer_window.h"
#include "main/shell/splash_window.h"
#include "main/shell/tray_window.h"
#include "tests/main/main_menu_fixture.h"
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

// Nobody writes into the pipe: the presence check must not wait on it.
TEST(StartUp, APipeInPlaceOfAStateFileIsReportedAsMissing) {
  support::Harness harness;
  support::installDataFolder(harness.root);
  const QString pipe = harness.root.native("C:\\doralune\\mes.dll");
  ASSERT_TRUE(QFile::remove(pipe));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  Doralune program;
  harness.prompter.answer(rt::MsgResult::OK);
  program.start<Dialog3>();

  ASSERT_EQ(harness.prompter.messages(), QStringList{"The file: 'mes.dll' does not Exists"});
  EXPECT_TRUE(harness.exit.ended);
}

// The box of a missing file stays open while the user reads it: the usage timer must
// not count today's use from 0 over the stored counters meanwhile, nor write anything.
TEST(StartUp, WhileAMissingFileIsReportedNoTimerRunsAndNoFileIsWritten) {
  for (const char* missing : {"age", "hours"}) {
    SCOPED_TRACE(missing);
    MainMenuRun run;
    run.put("d", menu::text("12-27-2026"));
    run.put("min", menu::number(33));
    run.put("sec", menu::number(44));
    run.put("hours", menu::number(5));
    run.put("days", menu::number(2));
    run.remove(missing);
    const QMap<QString, QByteArray> before = run.dataFiles();
    run.harness.prompter.answer(rt::MsgResult::OK, [&] { run.harness.advance(6000); });
    run.start();

    EXPECT_EQ(run.harness.prompter.messages(),
              QStringList{QStringLiteral("The file: '%1' does not Exists").arg(missing)});
    EXPECT_TRUE(run.harness.exit.ended);
    EXPECT_EQ(run.dataFiles(), before) << "the same files, byte for byte";
  }
}

}  // namespace

}  // namespace doralune
