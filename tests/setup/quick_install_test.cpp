#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>

#include "setup/install_form.h"
#include "tests/support/harness.h"

namespace {

// The installer's order, as users of the data folder know it.
const QStringList kFirst28 = {
    "age",     "days",  "a",         "clock",       "install1", "d",        "ext.ini",
    "exd.ini", "f",     "email",     "datew",       "last",     "exit.sys", "first",
    "min",     "onoff", "hours",     "timew",       "t",        "soundw",   "y",
    "tisw",    "sec",   "mesof.dll", "mesdate.dll", "mes.dll",  "mestime",  "mesdate"};
const QStringList kFullOnly7 = {"start.ini", "programd", "pr",     "programt",
                                "rtl.inf",   "worker",   "tip.sys"};

QString data(const QString& name) {
  return "C:\\doralune\\" + name;
}

struct Installer {
  explicit Installer(setup::Build build) : program(build) { program.start<setup::Form1>(); }
  setup::Form1& form() { return program.form<setup::Form1>(); }
  void click() { form().Command1.click(); }

  setup::SetupProgram program;
};

class QuickInstall : public ::testing::Test {
 protected:
  support::Harness harness;
};

TEST_F(QuickInstall, OneClickWritesEveryFileAsOneAndDisablesTheButton) {
  harness.root.makeDataFolder();
  Installer installer(setup::Build::Full);
  EXPECT_EQ(installer.form().Caption(), "Doralune Setup");
  EXPECT_EQ(installer.form().Command1.Caption(), "התקנה מהירה");

  installer.click();

  QStringList expected = kFirst28 + kFullOnly7;
  for (const QString& name : expected)
    EXPECT_EQ(harness.root.bytes(data(name)), QByteArray("1\r\n")) << name.toStdString();
  EXPECT_EQ(harness.root.bytes("C:\\drive.sys"), QByteArray("1\r\n"));
  EXPECT_EQ(QDir(harness.root.native("C:\\doralune")).entryList(QDir::Files).size(), 35);
  EXPECT_FALSE(installer.form().Command1.Enabled());
  EXPECT_FALSE(installer.program.hasEnded());
}

// Later opens find a file whatever case they spell, so only the installer decides the
// name each file keeps on disk.
TEST_F(QuickInstall, EachFileIsCreatedUnderTheNameItAlwaysHad) {
  harness.root.makeDataFolder();
  Installer installer(setup::Build::Full);
  installer.click();

  QStringList expected = kFirst28 + kFullOnly7;
  expected.sort();
  QStringList created = QDir(harness.root.native("C:\\doralune")).entryList(QDir::Files);
  created.sort();
  EXPECT_EQ(created, expected);
  EXPECT_TRUE(QDir(harness.root.native("C:\\")).entryList(QDir::Files).contains("drive.sys"));
}

TEST_F(QuickInstall, ShortBuildWritesTheFirst28AndTheDriveFileOnly) {
  harness.root.makeDataFolder();
  Installer installer(setup::Build::Short);
  installer.click();

  for (const QString& name : kFirst28)
    EXPECT_EQ(harness.root.bytes(data(name)), QByteArray("1\r\n")) << name.toStdString();
  EXPECT_EQ(harness.root.bytes("C:\\drive.sys"), QByteArray("1\r\n"));
  for (const QString& name : kFullOnly7)
    EXPECT_FALSE(harness.root.exists(data(name))) << name.toStdString();
  EXPECT_FALSE(installer.form().Command1.Enabled());
}

TEST_F(QuickInstall, WithoutTheDataFolderTheClickEndsTheProgramAndWritesNothing) {
  Installer installer(setup::Build::Full);
  harness.prompter.answer(rt::MsgResult::OK);
  installer.click();

  ASSERT_EQ(harness.prompter.messages(), QStringList{"Run-time error '76':\n\nPath not found"});
  EXPECT_EQ(harness.prompter.shown()[0].title, "Doralune Setup");
  EXPECT_TRUE(harness.exit.ended);
  EXPECT_NE(harness.exit.code, 0);
  EXPECT_FALSE(harness.root.exists("C:\\drive.sys"));
  EXPECT_FALSE(QDir(harness.root.native("C:\\doralune")).exists());
}

// A file that cannot be written stops the installer there: what came before it
// is written, nothing after it. Blocking each file in turn shows the order.
TEST_F(QuickInstall, FilesAreWrittenInTheirOrder) {
  QStringList order = kFirst28;
  order << "C:\\drive.sys";
  order += kFullOnly7;
  auto path = [](const QString& entry) { return entry.startsWith("C:") ? entry : data(entry); };
  for (int blocked = 0; blocked < order.size(); ++blocked) {
    SCOPED_TRACE(order[blocked].toStdString());
    support::Harness run;
    run.root.makeDataFolder();
    run.root.makeFolder(path(order[blocked]));
    Installer installer(setup::Build::Full);
    run.prompter.answer(rt::MsgResult::OK);
    installer.click();
    EXPECT_TRUE(run.exit.ended);
    for (int i = 0; i < order.size(); ++i) {
      if (i == blocked) continue;
      EXPECT_EQ(run.root.exists(path(order[i])), i < blocked) << order[i].toStdString();
    }
  }
}

TEST_F(QuickInstall, ButtonTextIsInAHebrewFontAndTheButtonHasTheFocus) {
  harness.root.makeDataFolder();
  Installer installer(setup::Build::Full);
  auto* button = static_cast<QPushButton*>(installer.form().Command1.widget());
  QFontMetrics metrics(button->font());
  for (QChar c : QString("התקנה מהירה")) {
    if (c.isSpace()) continue;
    EXPECT_TRUE(metrics.inFont(c)) << QFontInfo(button->font()).family().toStdString();
  }
  EXPECT_TRUE(button->hasFocus() || installer.form().window()->focusWidget() == button);
}

}  // namespace
