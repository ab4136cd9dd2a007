#include <QStringList>
#include <optional>

#include "main/schedule/clock_window.h"
#include "main/shell/main_menu.h"
#include "main/shell/win98_notice.h"
#include "splash_fixture.h"
#include "tests/support/case_names.h"

namespace doralune {
namespace {

using splash::number;
using splash::text;

TEST_F(SplashTest, StartUpShowsTheVersionAndReadsEverySettingIntoTheMirror) {
  put("Pr", text("C:\\games\\run.exe"));
  put("ProgramT", text("10:30:00"));
  put("ProgramD", text("12-28-2026"));
  harness.root.put("C:\\drive.sys", text("D"));
  put("ext.ini", text("23:00:00"));
  put("exd.ini", text("12-31-2026"));
  put("mesof.dll", text("on"));
  put("mestime", text("08:15:00"));
  put("mesdate.dll", text("01-02-2027"));
  put("mesdate", text("not the message date"));
  put("timew", text("07:00:00"));
  put("datew", text("*"));
  put("tisw", text("\xf7\xe5\xed"));
  put("soundw", text("C:\\windows\\media\\ding.wav"));
  put("OnOff", number(1));

  start();

  EXPECT_TRUE(isShown<Dialog2>());
  EXPECT_EQ(splash().Caption(), "Doralune Version 5.0 Me");
  EXPECT_EQ(splash().Label1.Caption(), "Version 5.0 Me");
  const Module1& m = program.module1;
  EXPECT_EQ(m.RunPath, "C:\\games\\run.exe");
  EXPECT_EQ(m.RunTime, "10:30:00");
  EXPECT_EQ(m.RunDate, "12-28-2026");
  EXPECT_EQ(m.InstallDrive, "D");
  EXPECT_EQ(m.ShutdownTime, "23:00:00");
  EXPECT_EQ(m.ShutdownDate, "12-31-2026");
  EXPECT_EQ(m.MessagesSwitch, "on");
  EXPECT_EQ(m.MessageTime, "08:15:00");
  EXPECT_EQ(m.MessageDate, "01-02-2027");
  EXPECT_EQ(m.AlarmTime, "07:00:00");
  EXPECT_EQ(m.AlarmDate, "*");
  EXPECT_EQ(m.AlarmNote, QString::fromUtf8("קום"));
  EXPECT_EQ(m.AlarmSound, "C:\\windows\\media\\ding.wav");
  EXPECT_EQ(m.ClockSwitch, 2);
  EXPECT_EQ(m.TimeReportSwitch, 1);
  EXPECT_TRUE(harness.prompter.shown().empty());
}

const QString kKeyOnly = "<key only>";

// The stored switches and the registry, and what start-up makes of them.
struct Switches {
  const char* name;
  QByteArray startIni, messages, alarm, clock, timeReport;
  std::optional<QString> product;  // nullopt: no product name
  std::optional<QString> flag;     // nullopt: no Doralune key; kKeyOnly: the key, no flag
  bool mainMenu, messageTimer, datedAlarm, dailyAlarm, clockWindow, timeReportTimer, trayCheck,
      notice;
};

void PrintTo(const Switches& c, std::ostream* out) {
  *out << c.name;
}

class SplashSwitches : public SplashTest, public ::testing::WithParamInterface<Switches> {};

TEST_P(SplashSwitches, StartUpSwitchesTheTimersAndOpensTheWindowsAsStored) {
  const Switches& c = GetParam();
  put("start.ini", c.startIni);
  put("mesof.dll", c.messages);
  put("y", c.alarm);
  put("clock", c.clock);
  put("OnOff", c.timeReport);
  if (c.product) setProduct(*c.product);
  if (c.flag == kKeyOnly)
    harness.registry.setString(rt::reg::LocalMachine, splash::kNoticeKey, "Other", "2");
  else if (c.flag)
    setNoticeFlag(*c.flag);

  start();

  EXPECT_EQ(isShown<Form2>(), c.mainMenu);
  EXPECT_EQ(bytes("start.ini"), c.mainMenu ? number(1) : c.startIni);
  EXPECT_EQ(timers().TimerMes.Enabled(), c.messageTimer);
  EXPECT_EQ(timers().Timer3.Enabled(), c.datedAlarm);
  EXPECT_EQ(timers().Timer5.Enabled(), c.dailyAlarm);
  EXPECT_EQ(isShown<Dialog10>(), c.clockWindow);
  EXPECT_EQ(timers().Timer2.Enabled(), c.timeReportTimer);
  EXPECT_EQ(trayChecked(), c.trayCheck);
  EXPECT_EQ(isShown<Win98>(), c.notice);
  EXPECT_TRUE(isShown<Dialog2>());
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_TRUE(harness.prompter.shown().empty());
}

const QString kMe = "Microsoft Windows Millennium Edition";

INSTANTIATE_TEST_SUITE_P(
    , SplashSwitches,
    ::testing::Values(
        // Every file holds the number 1, as the installer leaves them.
        Switches{"AsInstalled", number(1), number(1), number(1), number(1), number(1), std::nullopt,
                 std::nullopt, false, false, true, false, true, true, true, false},
        Switches{"MainMenuDailyAlarmReportOffOnWindows98WithoutKey", number(2), text("on"),
                 number(3), number(2), number(2), splash::kWindows98, std::nullopt, true, true,
                 false, true, false, false, false, true},
        // Texts of digits compare by their value; switch words exactly.
        Switches{"DigitTextsAndCapitalOn", text("2"), text("ON"), text("1"), text("1"), text("2"),
                 splash::kWindows98, "2", true, false, true, false, true, false, false, false},
        Switches{"EmptyStartOffSwitchAlarmCancelled", "\r\n", text("off"), number(2), number(2),
                 number(5), splash::kWindows98, "1", false, false, false, false, false, true, true,
                 true},
        // An empty switch counts as 0: the time report stays on.
        Switches{"EmptySwitchesFlagNotExactlyTwo", number(1), "\r\n", "\r\n", "\r\n", "\r\n",
                 splash::kWindows98, "2 ", false, false, false, false, false, true, true, true},
        Switches{"Windows98KeyWithoutFlag", number(1), number(1), number(2), number(2), number(1),
                 splash::kWindows98, kKeyOnly, false, false, false, false, false, true, true, true},
        // On any other system the flag does not matter: it is not read.
        Switches{"WindowsMe", number(1), number(1), number(2), number(2), number(1), kMe,
                 std::nullopt, false, false, false, false, false, true, true, false},
        Switches{"ProductNameWithTrailingSpace", number(1), number(1), number(2), number(2),
                 number(1), splash::kWindows98 + " ", "1", false, false, false, false, false, true,
                 true, false},
        Switches{"ProductNameInSmallLetters", number(1), number(1), number(2), number(2), number(1),
                 splash::kWindows98.toLower(), std::nullopt, false, false, false, false, false,
                 true, true, false}),
    support::CaseName());

// The steps of the load in their order: the file each reads, and what shows that
// the step was done (nullptr where another window reads the same file).
struct Step {
  const char* file;  // nullptr: the step reads no file
  const char* done;
};
const Step kSteps[] = {
    {"Pr", "RunPath"},
    {"ProgramT", "RunTime"},
    {"ProgramD", "RunDate"},
    {"C:\\drive.sys", "InstallDrive"},
    {nullptr, "version"},
    {"ext.ini", nullptr},
    {"start.ini", "main menu"},
    {"mesof.dll", "message timer"},
    {"exd.ini", nullptr},
    {"mestime", "MessageTime"},
    {"mesdate.dll", "MessageDate"},
    {"y", "daily alarm"},
    {"timew", nullptr},
    {"datew", "AlarmDate"},
    {"tisw", "AlarmNote"},
    {"soundw", "AlarmSound"},
    {"clock", "clock window"},
    {"OnOff", "time report off"},
    {nullptr, "notice"},
};

class SplashOrder : public SplashTest {
 protected:
  // Every step has something to do.
  void askForEveryStep() {
    put("start.ini", number(2));
    put("mesof.dll", text("on"));
    put("y", number(3));
    put("clock", number(1));
    put("OnOff", number(2));
    setProduct(splash::kWindows98);
  }

  QStringList stepsDone() {
    const Module1& m = program.module1;
    const std::pair<const char*, bool> seen[] = {
        {"RunPath", !m.RunPath.isEmpty()},
        {"RunTime", !m.RunTime.isEmpty()},
        {"RunDate", !m.RunDate.isEmpty()},
        {"InstallDrive", !m.InstallDrive.isEmpty()},
        {"version", splash().Label1.Caption() == "Version 5.0 Me" &&
                        splash().Caption() == "Doralune Version 5.0 Me"},
        {"main menu", isShown<Form2>()},
        {"message timer", !m.MessagesSwitch.isEmpty() && timers().TimerMes.Enabled()},
        {"MessageTime", !m.MessageTime.isEmpty()},
        {"MessageDate", !m.MessageDate.isEmpty()},
        {"daily alarm", timers().Timer5.Enabled()},
        {"AlarmDate", !m.AlarmDate.isEmpty()},
        {"AlarmNote", !m.AlarmNote.isEmpty()},
        {"AlarmSound", !m.AlarmSound.isEmpty()},
        {"clock window", isShown<Dialog10>()},
        {"time report off",
         !m.TimeReportSwitch.isEmpty() && !timers().Timer2.Enabled() && !trayChecked()},
        {"notice", isShown<Win98>()},
    };
    QStringList done;
    for (const auto& [what, happened] : seen)
      if (happened) done << what;
    return done;
  }

  static QStringList doneBefore(const QString& failingFile) {
    QStringList done;
    for (const Step& step : kSteps) {
      if (step.file && failingFile == step.file) break;
      if (step.done) done << step.done;
    }
    return done;
  }
};

TEST_F(SplashOrder, WithNothingFailingEveryStepIsDone) {
  askForEveryStep();
  start();
  EXPECT_EQ(stepsDone(), doneBefore(""));
  EXPECT_EQ(doneBefore("").size(), 16);
}

struct Failure {
  QString file;
  QByteArray content;  // null: the file is missing
};

void PrintTo(const Failure& f, std::ostream* out) {
  *out << f.file.toStdString()
       << (f.content.isNull()    ? " missing"
           : f.content.isEmpty() ? " empty"
                                 : " holding '" + f.content.toStdString() + "'");
}

std::vector<Failure> failures() {
  std::vector<Failure> all;
  for (const Step& step : kSteps)
    if (step.file) all.push_back({step.file, ""});
  all.push_back({"C:\\drive.sys", QByteArray()});
  all.push_back({"start.ini", text("x")});
  all.push_back({"y", text("abc")});
  all.push_back({"clock", text("on")});
  all.push_back({"OnOff", text("off")});
  return all;
}

class SplashFailure : public SplashOrder, public ::testing::WithParamInterface<Failure> {};

// A step that fails ends the load there, and start-up goes on; the splash whose
// load failed is not shown.
TEST_P(SplashFailure, EndsTheStartUpLoadThereAndOnlyTheStepsBeforeItAreDone) {
  const Failure& failure = GetParam();
  askForEveryStep();
  QString path = failure.file.contains('\\') ? failure.file : dataPath(failure.file);
  if (failure.content.isNull())
    QFile::remove(harness.root.native(path));
  else
    harness.root.put(path, failure.content);

  start();

  EXPECT_EQ(stepsDone(), doneBefore(failure.file));
  EXPECT_TRUE(splash().isLoaded());
  EXPECT_FALSE(isShown<Dialog2>());
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_TRUE(harness.prompter.shown().empty());
  EXPECT_EQ(int(program.module1.TimeReportStep), 20) << "start-up did not go on";
}

INSTANTIATE_TEST_SUITE_P(, SplashFailure, ::testing::ValuesIn(failures()), [](const auto& info) {
  return support::testNameOf(::testing::PrintToString(info.param));
});

}  // namespace

}  // namespace doralune
