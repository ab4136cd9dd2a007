#include "main/shell/reset_window.h"

#include <optional>
#include <utility>

#include "common/state_files.h"
#include "main/shell/switches.h"
#include "platform/desktop/shell.h"

namespace doralune {
namespace {

constexpr std::pair<common::DataFileName, int> kResetValues[] = {
    {common::files::kUsageDays, 1},    {common::files::kMarkerA, 1},
    {common::files::kClockSwitch, 1},  {common::files::kInstallMarker, 1},
    {common::files::kLastUseDate, 1},  {common::files::kShutdownTime, 1},
    {common::files::kShutdownDate, 1}, {common::files::kDetailsSwitch, 2},
    {common::files::kAlarmDate, 1},    {common::files::kShutdownAction, 1},
    {common::files::kUsageSeconds, 1}, {common::files::kTimeReportSwitch, 1},
    {common::files::kUsageHours, 1},   {common::files::kAlarmTime, 1},
    {common::files::kMarkerT, 2},      {common::files::kAlarmSound, 1},
    {common::files::kAlarmMode, 1},    {common::files::kAlarmNote, 1},
    {common::files::kUsageMinutes, 1}, {common::files::kMessagesSwitch, 1},
    {common::files::kMessageDate, 1},  {common::files::kMessageText, 1},
    {common::files::kMessageTime, 1},  {common::files::kMessageDateMarker, 1}};

constexpr int kBarStep = 3;
const QString kMainProgram = QStringLiteral("c:\\doralune\\doralune.exe");

}  // namespace

Bugs1::Bugs1(Doralune& app)
    : rt::Form(app, "Bugs1",
               {.caption = "כלים",
                .client = {0, 0, 5160, 3000},
                .borderStyle = rt::BorderStyle::FixedDialog}),
      TabStrip1(*this, "TabStrip1", {.rect = {120, 120, 4920, 2760}}, {.tabs = {"תיקון באגים"}}),
      Frame1(*this, "Frame1", {.rect = {360, 600, 4440, 2040}}, {.caption = "תיקון באגים"}),
      Label1(*this, "Label1", {.rect = {240, 360, 3960, 255}, .container = &Frame1},
             {.caption = "לא נמצא בעיה מודולית."}),
      Pb1(*this, "Pb1", {.rect = {240, 780, 3960, 375}, .container = &Frame1}),
      Command1(*this, "Command1", {.rect = {2985, 1440, 1215, 375}, .container = &Frame1},
               {.caption = "תקן"}),
      Command2(*this, "Command2", {.rect = {240, 1440, 1215, 375}, .container = &Frame1},
               {.caption = "סגור"}),
      Timer1(*this, "Timer1", {.interval = 1, .enabled = false}),
      app_(app) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

// Every file is tried; the first that could not be written is named, and no
// restart is claimed.
void Bugs1::Command1_Click() {
  rt::ResumeNext on;
  if (rt::MsgBox("תיקון הבאגים מאתחל את כל פונקציות דורלון ", rt::MsgButtons::YesNo,
                 rt::MsgIcon::Question, "איתחול דורלון") != rt::MsgResult::Yes)
    return;
  on([&] { Command1.setEnabled(false); });
  on([&] { Timer1.setEnabled(true); });
  on([&] { Command2.setEnabled(false); });
  std::optional<std::pair<QString, rt::RuntimeError>> firstFailure;
  for (const auto& [file, value] : kResetValues) {
    QString path = common::dataFile(file);
    try {
      common::WriteStateValue(path, value);
    } catch (const rt::RuntimeError& error) {
      if (!firstFailure) firstFailure.emplace(path, error);
    }
  }
  if (firstFailure) stopOnFailedWrite(firstFailure->first, firstFailure->second);
}

void Bugs1::stopOnFailedWrite(const QString& path, const rt::RuntimeError& error) {
  rt::ResumeNext on;
  on([&] { Timer1.setEnabled(false); });
  on([&] { Command2.setEnabled(true); });
  rt::MsgBox(rt::errorReport(error) + "\n\n" + path, rt::MsgButtons::OK, rt::MsgIcon::Critical);
}

void Bugs1::Timer1_Timer() {
  rt::ResumeNext on;
  on([&] { Pb1.setValue(BarValue); });
  on([&] { BarValue += kBarStep; });
  if (BarValue > 99) {
    on([&] { Timer1.setEnabled(false); });
    on([&] { Label1.setCaption("תוכנת דורלון התאפסה מחדש!"); });
    try {
      common::WriteStateValue(common::dataFile(common::files::kMainMenuAtStart), 2);
    } catch (const rt::RuntimeError& error) {
      stopOnFailedWrite(common::dataFile(common::files::kMainMenuAtStart), error);
      return;
    }
    restart();
  }
}

// The new instance is started before this one ends; one that cannot start is
// reported, and this one ends all the same, as the user was told.
void Bugs1::restart() {
  rt::MsgBox("עליך להפעיל מחדש את דורלון כדי שהשינויים יכנסו לתוקף, לחץ אישור כדי לאתחל את דורלון",
             rt::MsgButtons::OK, rt::MsgIcon::Information);
  try {
    rt::Shell(kMainProgram, rt::WindowStyle::NormalFocus);
  } catch (const rt::RuntimeError&) {
    ReportMissingFile("doralune.exe");
  }
  rt::Shell_NotifyIcon(rt::NIM_DELETE, app_.module1.TrayIconData);
  app_.End();
}

void Bugs1::Command2_Click() {
  Unload();
}

}  // namespace doralune
