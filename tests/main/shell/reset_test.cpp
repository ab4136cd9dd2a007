#include "main/schedule/timer_window.h"
#include "main/shell/reset_window.h"
#include "tests/main/folder_events.h"
#include "tests/main/main_menu_fixture.h"

namespace doralune {
namespace {

using menu::number;
using menu::text;

const QStringList kResetFiles = {
    "days",  "a",        "clock", "install1",  "d",           "ext.ini", "exd.ini", "f",
    "datew", "exit.sys", "min",   "onoff",     "hours",       "timew",   "t",       "soundw",
    "y",     "tisw",     "sec",   "mesof.dll", "mesdate.dll", "mes.dll", "mestime", "mesdate"};
const QStringList kLeftAlone = {"first",    "last", "age",     "email",   "ProgramT",
                                "ProgramD", "Pr",   "rtl.inf", "tip.sys", "Worker"};

class Reset : public MainMenuTest {
 public:
  Reset() {
    for (const QString& name : kResetFiles + kLeftAlone + QStringList{"start.ini"})
      put(name, text("before"));
    put("f", number(2));
    put("clock", number(2));
    put("y", number(2));
    put("tip.sys", number(2));
  }
  Bugs1& reset() { return program.form<Bugs1>(); }
  void openReset() {
    startAndOpen();
    choose("Bugs");
  }
  QString mainProgram() { return harness.root.native("C:\\doralune\\doralune.exe"); }
};

TEST_F(Reset, NoWritesNothingAndLeavesTheWindowIdle) {
  openReset();
  const QMap<QString, QByteArray> before = dataFiles();
  harness.prompter.answer(rt::MsgResult::No);
  reset().Command1.click();
  const auto& box = harness.prompter.shown().back();
  EXPECT_EQ(box.text, "תיקון הבאגים מאתחל את כל פונקציות דורלון ");
  EXPECT_EQ(box.title, "איתחול דורלון");
  EXPECT_EQ(box.icon, rt::MsgIcon::Question);
  EXPECT_EQ(box.buttons, rt::MsgButtons::YesNo);
  EXPECT_EQ(dataFiles(), before);
  EXPECT_TRUE(reset().Command1.Enabled());
  EXPECT_TRUE(reset().Command2.Enabled());
  harness.advance(5000);
  EXPECT_EQ(reset().Pb1.Value(), 0);
}

TEST_F(Reset, YesResetsTheFilesRunsTheBarAndRestartsTheProgram) {
  harness.root.put("C:\\doralune\\doralune.exe", "program");
  openReset();
  QMap<QString, QByteArray> before;
  for (const QString& name : kLeftAlone) before[name] = bytes(name);
  FolderEvents events(harness.root.native("C:\\doralune"));
  harness.prompter.answer(rt::MsgResult::Yes);
  reset().Command1.click();
  QStringList written = events.written();
  for (QString& name : written) name = name.toLower();
  EXPECT_EQ(written, kResetFiles) << "in the table's order";

  // The usage counter rewrites min, sec, hours and days every second from here on.
  for (const QString& name : kResetFiles) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(bytes(name), number(name == "f" || name == "t" ? 2 : 1));
  }
  EXPECT_EQ(bytes("start.ini"), text("before")) << "written when the bar is full";
  EXPECT_FALSE(reset().Command1.Enabled());
  EXPECT_FALSE(reset().Command2.Enabled());

  std::vector<int> bar;
  bool restartAsked = false;
  harness.prompter.answer(rt::MsgResult::OK, [&] {
    restartAsked = true;
    EXPECT_EQ(reset().Label1.Caption(), "תוכנת דורלון התאפסה מחדש!");
    EXPECT_EQ(bytes("start.ini"), number(2));
    EXPECT_TRUE(harness.desktop.started.isEmpty());
    EXPECT_FALSE(harness.desktop.trayIcons.empty());
  });
  harness.desktop.onStart = [&](const QString&) {
    EXPECT_FALSE(harness.desktop.trayIcons.empty()) << "started before the icon goes";
  };
  for (int tick = 0; tick < 34 && !harness.exit.ended; ++tick) {
    harness.advance(55);
    bar.push_back(reset().Pb1.Value());
  }
  std::vector<int> expected;
  for (int value = 0; value <= 99; value += 3) expected.push_back(value);
  EXPECT_EQ(bar, expected);
  EXPECT_TRUE(restartAsked);
  const auto& box = harness.prompter.shown().back();
  EXPECT_EQ(box.text,
            "עליך להפעיל מחדש את דורלון כדי שהשינויים יכנסו לתוקף, לחץ אישור כדי לאתחל את דורלון");
  EXPECT_EQ(box.title, "Doralune");
  EXPECT_EQ(box.icon, rt::MsgIcon::Information);
  EXPECT_EQ(harness.desktop.started, QStringList{mainProgram()});
  EXPECT_TRUE(harness.desktop.trayIcons.empty());
  EXPECT_TRUE(harness.exit.ended);
  for (const QString& name : kLeftAlone) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(bytes(name), before.value(name));
  }
}

// No restart is claimed after a file that could not be written.
TEST_F(Reset, AFileThatCannotBeWrittenIsNamedAndNothingRestarts) {
  openReset();
  blockFile("hours");
  harness.prompter.answer(rt::MsgResult::Yes);
  harness.prompter.answer(rt::MsgResult::OK);
  reset().Command1.click();

  const auto& box = harness.prompter.shown().back();
  EXPECT_EQ(box.icon, rt::MsgIcon::Critical);
  EXPECT_TRUE(box.text.endsWith("C:\\doralune\\hours")) << box.text.toStdString();
  EXPECT_EQ(bytes("sec"), number(1)) << "the files after it are still reset";
  EXPECT_TRUE(reset().Command2.Enabled());
  harness.advance(5000);
  EXPECT_EQ(reset().Pb1.Value(), 0);
  EXPECT_TRUE(harness.desktop.started.isEmpty());
  EXPECT_FALSE(harness.exit.ended);
  reset().Command2.click();
  EXPECT_FALSE(reset().isLoaded());
}

TEST_F(Reset, AStartIniThatCannotBeWrittenStopsBeforeTheRestart) {
  openReset();
  harness.prompter.answer(rt::MsgResult::Yes);
  reset().Command1.click();
  blockFile("start.ini");
  harness.prompter.answer(rt::MsgResult::OK);
  harness.advance(34 * 55);
  EXPECT_TRUE(harness.prompter.shown().back().text.endsWith("C:\\doralune\\start.ini"));
  EXPECT_TRUE(reset().Command2.Enabled());
  EXPECT_TRUE(harness.desktop.started.isEmpty());
  EXPECT_FALSE(harness.exit.ended);
}

TEST_F(Reset, AMainProgramThatCannotStartIsNamedAndThisOneStillEnds) {
  openReset();
  harness.prompter.answer(rt::MsgResult::Yes);
  reset().Command1.click();
  harness.prompter.answer(rt::MsgResult::OK);
  harness.prompter.answer(rt::MsgResult::OK);
  harness.advance(34 * 55);
  EXPECT_EQ(harness.prompter.messages().back(), "The file: 'doralune.exe' does not Exists");
  EXPECT_EQ(harness.prompter.shown().back().icon, rt::MsgIcon::Critical);
  EXPECT_TRUE(harness.desktop.trayIcons.empty());
  EXPECT_TRUE(harness.exit.ended);
}

}  // namespace

}  // namespace doralune
