#include "main/shell/splash_window.h"

#include "common/artwork.h"
#include "common/state_files.h"
#include "main/schedule/clock_window.h"
#include "main/schedule/timer_window.h"
#include "main/shell/first_run_welcome.h"
#include "main/shell/main_menu.h"
#include "main/shell/registry_paths.h"
#include "main/shell/tray_window.h"
#include "main/shell/win98_notice.h"

namespace doralune {
namespace {

const QString kWindowsVersionKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
const QString kNoticeKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Doralune");

QPixmap decoration() {
  return common::artwork::productIcon().pixmap(32);
}

}  // namespace

Dialog2::Dialog2(Doralune& app)
    : rt::Form(app, "Dialog2",
               {.caption = "Doralune",
                .client = {0, 0, 5400, 3300},
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::FixedDialog,
                .showInTaskbar = false}),
      Image1(*this, "Image1", {.rect = {240, 240, 1245, 1200}},
             {.picture = decoration(), .stretch = true}),
      Image2(*this, "Image2", {.rect = {240, 1800, 450, 525}},
             {.picture = decoration(), .stretch = true}),
      Label2(*this, "Label2", {.rect = {1680, 300, 2295, 435}},
             {.caption = "Doralune", .look = {.font = rt::FontSpec{"Tahoma", 14.25, true}}}),
      Label4(*this, "Label4", {.rect = {4080, 60, 1080, 1260}},
             {.caption = "5", .look = {.font = rt::FontSpec{"Matisse ITC", 50.25}}}),
      Label1(*this, "Label1", {.rect = {1680, 840, 2295, 255}},
             {.caption = "label1", .look = {.font = rt::FontSpec{"Tahoma", 8.25, true}}}),
      Pb1(*this, "Pb1", {.rect = {240, 2640, 4920, 375}}, {.min = 0, .max = 100}),
      Timer3(*this, "Timer3", {.interval = 70}),
      Timer2(*this, "Timer2", {.interval = 1300}),
      Timer1(*this, "Timer1", {.interval = 1600, .enabled = false}),
      app_(app) {
  Timer3.onTimer = [this] { Timer3_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

// No error trap of its own: a failing step ends the load there, and the handler
// that caused the load decides what follows.
void Dialog2::Form_Load() {
  Module1& m = app_.module1;
  Form1& timers = app_.form<Form1>();

  m.RunPath = common::ReadCommandLine(common::dataFile(common::files::kRunPath));
  m.RunTime = common::ReadStateValue(common::dataFile(common::files::kRunTime));
  m.RunDate = common::ReadStateValue(common::dataFile(common::files::kRunDate));
  m.InstallDrive = common::ReadStateValue(common::files::kInstallDrive);

  const QString version = "Version " + app_.info().comments;
  Label1.setCaption(version);
  setCaption("Doralune " + version);

  m.ShutdownTime = common::ReadStateValue(common::dataFile(common::files::kShutdownTime));

  if (common::ReadStateValue(common::dataFile(common::files::kMainMenuAtStart)) == 2) {
    app_.form<Form2>().Show();
    common::WriteStateValue(common::dataFile(common::files::kMainMenuAtStart), 1);
  }

  m.MessagesSwitch = common::ReadStateValue(common::dataFile(common::files::kMessagesSwitch));
  timers.TimerMes.setEnabled(m.MessagesSwitch == "on");

  m.ShutdownDate = common::ReadStateValue(common::dataFile(common::files::kShutdownDate));
  m.MessageTime = common::ReadStateValue(common::dataFile(common::files::kMessageTime));
  m.MessageDate = common::ReadStateValue(common::dataFile(common::files::kMessageDate));

  const rt::Variant alarmMode = common::ReadStateValue(common::dataFile(common::files::kAlarmMode));
  if (alarmMode == 1)
    timers.Timer3.setEnabled(true);
  else if (alarmMode == 3)
    timers.Timer5.setEnabled(true);

  m.AlarmTime = common::ReadStateValue(common::dataFile(common::files::kAlarmTime));
  m.AlarmDate = common::ReadStateValue(common::dataFile(common::files::kAlarmDate));
  m.AlarmNote = common::ReadStateValue(common::dataFile(common::files::kAlarmNote));
  m.AlarmSound = common::ReadStateValue(common::dataFile(common::files::kAlarmSound));

  m.ClockSwitch = common::ReadStateValue(common::dataFile(common::files::kClockSwitch));
  if (m.ClockSwitch == 1) app_.form<Dialog10>().Show();

  m.TimeReportSwitch = common::ReadStateValue(common::dataFile(common::files::kTimeReportSwitch));
  if (m.TimeReportSwitch == 2) {
    timers.Timer2.setEnabled(false);
    app_.form<Dialog3>().ReportsTime.setChecked(false);
  } else {
    app_.form<Dialog3>().ReportsTime.setChecked(true);
  }

  if (General::RegGetString(kWindowsVersionKey, "ProductName") == "Microsoft Windows 98" &&
      !(General::RegGetString(kNoticeKey, "Win98Erorr") == "2"))
    app_.form<Win98>().Show();
}

void Dialog2::Timer3_Timer() {
  if (SplashProgress > 99) {
    Timer3.setEnabled(false);
    Timer2.setEnabled(true);
    SplashProgress = 100;
  }
  Pb1.setValue(SplashProgress);
  SplashProgress += 10;
}

void Dialog2::Timer2_Timer() {
  const rt::Variant details =
      common::ReadStateValue(common::dataFile(common::files::kDetailsSwitch));
  if (details == 1) {
    app_.form<Dialog5>().Show();
    Unload();
    switchTimersOff();
  } else if (details == 2) {
    Unload();
    switchTimersOff();
  }
  Timer2.setEnabled(false);
}

// Touching the timers of the closed splash loads it again, hidden, and its load
// runs a second time. Outside start-up nothing would take a failure of that load
// and the program would end; here it ends that load at its failing step, as at
// start-up, and the splash stays loaded and hidden with its timers off.
void Dialog2::switchTimersOff() {
  rt::ResumeNext on;
  on([&] { Timer2.setEnabled(false); });
  on([&] { Timer1.setEnabled(false); });
  on([&] { Timer3.setEnabled(false); });
}

void Dialog2::Timer1_Timer() {
  Timer1.setEnabled(false);
  Unload();
}

}  // namespace doralune
