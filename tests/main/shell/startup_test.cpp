#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include "harness.h"
#include "installed_folder.h"
#include "main/doralune_program.h"
#include "main/schedule/form1.h"
#include "main/shell/dialog2.h"
#include "main/shell/dialog3.h"

namespace doralune {
namespace {

TEST(StartUp, AfterTheInstallerTheProgramShowsItsSplashAddsItsIconAndStaysResident) {
  Harness harness;
  installDataFolder(harness.root);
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
  Harness harness;
  installDataFolder(harness.root, false);
  Doralune program;
  harness.prompter.answer(rt::MsgResult::OK);
  program.start<Dialog3>();

  ASSERT_EQ(harness.prompter.messages(), QStringList{"The file: 'Brickola.exe' does not Exists"});
  EXPECT_TRUE(harness.exit.ended);
  EXPECT_EQ(harness.desktop.trayIcons.size(), 1u);
}

// Every file of the data folder with its bytes.
QMap<QString, QByteArray> dataFolder(const TempRoot& root) {
  QMap<QString, QByteArray> files;
  QDir folder(root.native("C:\\doralune"));
  for (const QString& name : folder.entryList(QDir::Files)) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::ReadOnly)) files.insert(name, file.readAll());
  }
  return files;
}

// The box of a missing file stays open while the user reads it: the usage timer must
// not count today's use from 0 over the stored counters meanwhile, nor write anything.
TEST(StartUp, WhileAMissingFileIsReportedNoTimerRunsAndNoFileIsWritten) {
  for (const char* missing : {"age", "hours"}) {
    SCOPED_TRACE(missing);
    Harness harness;
    installDataFolder(harness.root);
    const QString folder = QStringLiteral("C:\\doralune\\");
    harness.root.put(folder + "d", "\"12-27-2026\"\r\n");
    harness.root.put(folder + "min", "33\r\n");
    harness.root.put(folder + "sec", "44\r\n");
    harness.root.put(folder + "hours", "5\r\n");
    harness.root.put(folder + "days", "2\r\n");
    ASSERT_TRUE(QFile::remove(harness.root.native(folder + missing)));
    const QMap<QString, QByteArray> before = dataFolder(harness.root);
    Doralune program;
    harness.prompter.answer(rt::MsgResult::OK, [&] { harness.advance(6000); });
    program.start<Dialog3>();

    EXPECT_EQ(harness.prompter.messages(),
              QStringList{QStringLiteral("The file: '%1' does not Exists").arg(missing)});
    EXPECT_TRUE(harness.exit.ended);
    EXPECT_EQ(dataFolder(harness.root), before) << "the same files, byte for byte";
  }
}

}  // namespace

}  // namespace doralune
