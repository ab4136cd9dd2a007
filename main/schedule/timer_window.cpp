#include "main/schedule/timer_window.h"

#include <optional>

#include "common/state_files.h"
#include "main/schedule/alarm_ringing.h"
#include "main/schedule/message_manager.h"
#include "main/schedule/shutdown_countdown.h"
#include "main/schedule/time_report_popup.h"
#include "main/shell/splash_window.h"
#include "main/shell/switches.h"
#include "platform/desktop/shell.h"
#include "platform/runtime/clock.h"

namespace doralune {
namespace {

// Every one must exist before the program goes on; the first missing one ends it.
constexpr common::DataFileName kRequiredFiles[] = {
    common::files::kMessageText,      common::files::kMainMenuAtStart,
    common::files::kShutdownTime,     common::files::kShutdownDate,
    common::files::kLayoutSwitch,     common::files::kFallingBlocksGame,
    common::files::kMessagesSwitch,   common::files::kMessageDate,
    common::files::kLastUseDate,      common::files::kClockSwitch,
    common::files::kUserAge,          common::files::kMarkerA,
    common::files::kDetailsSwitch,    common::files::kUserEmail,
    common::files::kUsageDays,        common::files::kAlarmDate,
    common::files::kUserLastName,     common::files::kInstallMarker,
    common::files::kUsageHours,       common::files::kUserFirstName,
    common::files::kTimeReportSwitch, common::files::kUsageSeconds,
    common::files::kMessageTime,      common::files::kMessageDateMarker,
    common::files::kUsageMinutes,     common::files::kRunTime,
    common::files::kRunDate,          common::files::kRunPath,
    common::files::kAlarmTime,        common::files::kMarkerT,
    common::files::kAlarmSound,       common::files::kShutdownAction,
    common::files::kAlarmMode,        common::files::kClosedFromMenu,
    common::files::kAlarmNote,        common::files::kTipsSwitch};

// Where each usage counter carries into the next.
constexpr int kSecondsCarry = 60;
constexpr int kMinutesCarry = 60;
constexpr int kHoursCarry = 24;
constexpr int kDaysCarry = 31;
constexpr int kMonthsCarry = 12;

// A stored count outside 0..carry-1 would never carry and would run into the
// 16-bit limit; it is refused like a value that is no number.
rt::Int16 usageCount(const rt::Variant& stored, int carry) {
  int count = stored.toInteger();
  if (count < 0 || count >= carry) rt::raise(rt::Err::Overflow);
  return count;
}

// The usage counters' files, written every second, spelled once.
struct UsageFiles {
  QString seconds = common::dataFile(common::files::kUsageSeconds);
  QString minutes = common::dataFile(common::files::kUsageMinutes);
  QString hours = common::dataFile(common::files::kUsageHours);
  QString days = common::dataFile(common::files::kUsageDays);
};

const UsageFiles& usageFiles() {
  static const UsageFiles files;
  return files;
}

bool timeIs(const rt::Variant& stored) {
  return rt::Variant(rt::TimeText()) == stored;
}

bool dateIs(const rt::Variant& stored) {
  return rt::Variant(rt::DateText()) == stored;
}

}  // namespace

Form1::Form1(Doralune& app)
    : rt::Form(app, "Form1", {.caption = "מוסתר", .client = {0, 0, 4800, 3600}}),
      ProgramRun(*this, "ProgramRun", {.interval = 200}),
      TimerMes(*this, "TimerMes", {.interval = 100}),
      Timer6(*this, "Timer6", {.interval = 800}),
      Timer5(*this, "Timer5", {.interval = 2, .enabled = false}),
      Timer4(*this, "Timer4", {.interval = 1}),
      Timer3(*this, "Timer3", {.interval = 2, .enabled = false}),
      Timer2(*this, "Timer2", {.interval = 500}),
      Timer1(*this, "Timer1", {.interval = 1000}),
      Label1(*this, "Label1", {.rect = {120, 120, 1095, 255}}, {.caption = "Label1"}),
      Label2(*this, "Label2", {.rect = {120, 420, 1095, 255}}, {.caption = "Label2"}),
      Label3(*this, "Label3", {.rect = {120, 720, 1095, 255}}, {.caption = "Label3"}),
      Label4(*this, "Label4", {.rect = {120, 1020, 1095, 255}}, {.caption = "Label4"}),
      Label5(*this, "Label5", {.rect = {120, 1320, 1095, 255}}, {.caption = "Label5"}),
      Label6(*this, "Label6", {.rect = {120, 1620, 1095, 255}}, {.caption = "המערכת תקינה"}),
      label8(*this, "label8", {.rect = {1440, 120, 3000, 255}}, {.caption = "date"}),
      label9(*this, "label9", {.rect = {1440, 420, 3000, 255}}, {.caption = "time"}),
      Tis(*this, "Tis", {.rect = {1440, 720, 3000, 255}}, {.caption = "אין תזכורת"}),
      Label7(*this, "Label7", {.rect = {1440, 1020, 3000, 255}}, {.caption = "Label7"}),
      Text1(*this, "Text1", {.rect = {1440, 1320, 1500, 285}}, {.text = "Text1"}),
      Text2(*this, "Text2", {.rect = {1440, 1680, 1500, 285}}, {.text = "Text2"}),
      Command1(*this, "Command1", {.rect = {120, 2760, 1935, 495}}, {.caption = "Command1"}),
      Command2(*this, "Command2", {.rect = {2280, 2760, 1935, 495}}, {.caption = "Visible=false"}),
      app_(app) {
  ProgramRun.onTimer = [this] { ProgramRun_Timer(); };
  TimerMes.onTimer = [this] { TimerMes_Timer(); };
  Timer6.onTimer = [this] { Timer6_Timer(); };
  Timer5.onTimer = [this] { Timer5_Timer(); };
  Timer4.onTimer = [this] { Timer4_Timer(); };
  Timer3.onTimer = [this] { Timer3_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void Form1::Form_Load() {
  Module1& m = app_.module1;
  rt::ResumeNext on;
  checkPresence();
  on([&] { m.AlarmTime = common::ReadStateValue(common::dataFile(common::files::kAlarmTime)); });
  on([&] { app_.form<Dialog2>().setVisible(true); });
  on([&] { m.TimeReportStep = 20; });
  on([&] {
    m.LastUseDate = common::ReadStateValue(common::dataFile(common::files::kLastUseDate));
  });
  on([&] {
    m.ShutdownTime = common::ReadStateValue(common::dataFile(common::files::kShutdownTime));
  });
  on([&] {
    m.ShutdownDate = common::ReadStateValue(common::dataFile(common::files::kShutdownDate));
  });
  if (m.LastUseDate == rt::DateText())
    loadUsageCounters(on);
  else
    resetUsageCounters(on);
  on([&] { Hide(); });
}

void Form1::checkPresence() {
  for (common::DataFileName file : kRequiredFiles) {
    if (common::FileExists(common::dataFile(file))) continue;
    ReportMissingFile(QLatin1String(file.spelling));
    app_.End();
  }
}

void Form1::loadUsageCounters(rt::ResumeNext& on) {
  Module1& m = app_.module1;
  on([&] {
    UsageSeconds = usageCount(
        common::ReadStateValue(common::dataFile(common::files::kUsageSeconds)), kSecondsCarry);
  });
  on([&] {
    UsageMinutes = usageCount(
        common::ReadStateValue(common::dataFile(common::files::kUsageMinutes)), kMinutesCarry);
  });
  on([&] { m.StoredHours = common::ReadStateValue(common::dataFile(common::files::kUsageHours)); });
  on([&] { UsageHours = usageCount(m.StoredHours, kHoursCarry); });
  on([&] { m.StoredDays = common::ReadStateValue(common::dataFile(common::files::kUsageDays)); });
  on([&] { UsageDays = usageCount(m.StoredDays, kDaysCarry); });
}

void Form1::resetUsageCounters(rt::ResumeNext& on) {
  Module1& m = app_.module1;
  on([&] { m.LastUseDate = rt::Variant(rt::DateText()); });
  on([&] {
    common::WriteStateValue(common::dataFile(common::files::kLastUseDate), m.LastUseDate);
  });
  UsageSeconds = 0;
  UsageMinutes = 0;
  UsageHours = 0;
  UsageDays = 0;
}

void Form1::Timer1_Timer() {
  if (!Timer2.Enabled()) label8.setCaption(QStringLiteral("Timer2.Enabled=False"));
  Text1.setText(app_.module1.AlarmDate.toText());
  Text2.setText(app_.module1.AlarmTime.toText());
  Label1.setCaption(QString::number(int(UsageSeconds)));
  Label2.setCaption(QString::number(int(UsageMinutes)));
  Label3.setCaption(QString::number(int(UsageHours)));
  Label4.setCaption(QString::number(int(UsageDays)));
  Label5.setCaption(QString::number(int(UsageMonths)));
  Label6.setCaption(QString::number(int(UsageYears)));
  UsageSeconds += 1;
  if (UsageSeconds == kSecondsCarry) {
    UsageMinutes += 1;
    UsageSeconds = 0;
  }
  if (UsageMinutes == kMinutesCarry) {
    UsageHours += 1;
    UsageMinutes = 0;
  }
  if (UsageHours == kHoursCarry) {
    UsageDays += 1;
    UsageHours = 0;
  }
  if (UsageDays == kDaysCarry) {
    UsageMonths += 1;
    UsageDays = 0;
  }
  if (UsageMonths == kMonthsCarry) {
    UsageYears += 1;
    UsageMonths = 0;
  }
  setCaption(QString::number(int(UsageSeconds)));
  writeUsageFiles();
}

void Form1::writeUsageFiles() {
  // A file that cannot be written now (disk full, locked) is written again at the
  // next tick; the count itself must go on.
  rt::ResumeNext skipUnwritable;
  const UsageFiles& files = usageFiles();
  skipUnwritable([&] { common::WriteStateValue(files.seconds, int16_t(UsageSeconds)); });
  skipUnwritable([&] { common::WriteStateValue(files.minutes, int16_t(UsageMinutes)); });
  skipUnwritable([&] { common::WriteStateValue(files.hours, int16_t(UsageHours)); });
  skipUnwritable([&] { common::WriteStateValue(files.days, int16_t(UsageDays)); });
}

void Form1::Timer2_Timer() {
  Module1& m = app_.module1;
  QString minutes = Label2.Caption();
  if (minutes == QLatin1String("20") && m.TimeReportStep == 20) {
    openTimeReport();
    m.TimeReportStep = 40;
  }
  if (minutes == QLatin1String("40") && m.TimeReportStep == 40) {
    openTimeReport();
    m.TimeReportStep += 19;
  }
  if (minutes == QLatin1String("59") && m.TimeReportStep == 59) {
    openTimeReport();
    m.TimeReportStep = 20;
  }
}

void Form1::switchTimeReport(bool on) {
  if (on) Timer1.setEnabled(true);
  Timer2.setEnabled(on);
}

void Form1::openTimeReport() {
  app_.form<Dialog>().Show();
  Timer2.setEnabled(false);
}

void Form1::Timer3_Timer() {
  if (timeIs(app_.module1.AlarmTime) && dateIs(app_.module1.AlarmDate))
    app_.form<Dialog11>().Show();
}

void Form1::Timer4_Timer() {
  label9.setCaption(app_.module1.AlarmTime.toText());
}

void Form1::Timer5_Timer() {
  if (timeIs(app_.module1.AlarmTime)) app_.form<Dialog11>().Show();
}

void Form1::Timer6_Timer() {
  if (dateIs(app_.module1.ShutdownDate) && timeIs(app_.module1.ShutdownTime))
    app_.form<Dialog19>().Show();
}

void Form1::TimerMes_Timer() {
  if (timeIs(app_.module1.MessageTime) && dateIs(app_.module1.MessageDate))
    app_.form<Dialog23>().Show();
}

void Form1::ProgramRun_Timer() {
  if (!dateIs(app_.module1.RunDate) || !timeIs(app_.module1.RunTime)) return;
  // A path that names no program is reported, and the resident program stays.
  std::optional<rt::RuntimeError> failure;
  try {
    rt::Shell(app_.module1.RunPath.toText(), rt::WindowStyle::NormalFocus);
  } catch (const rt::RuntimeError& error) {
    failure = error;
  }
  ProgramRun.setEnabled(false);
  if (failure) ReportRuntimeError(*failure);
}

void Form1::Command1_Click() {
  app_.form<Dialog>().Show();
}

void Form1::Command2_Click() {
  Hide();
}

}  // namespace doralune
