#pragma once

#include <QString>
#include <cstdint>

#include "platform/desktop/shell.h"
#include "platform/runtime/variant.h"

namespace doralune {
class Doralune;

// The settings mirror: the program-wide values of the resident program, most of
// them loaded at start-up from their state files (common/file_catalogue.h).
struct Module1 {
  rt::Variant AlarmTime;         // files::kAlarmTime
  rt::Variant AlarmDate;         // files::kAlarmDate; "*" for every day
  rt::Variant AlarmNote;         // files::kAlarmNote
  rt::Variant AlarmSound;        // files::kAlarmSound
  rt::Variant MessageTime;       // files::kMessageTime
  rt::Variant MessageDate;       // files::kMessageDate
  rt::Variant MessagesSwitch;    // files::kMessagesSwitch: "on" or "off"
  rt::Variant MessageText;       // files::kMessageText
  rt::Variant ShutdownTime;      // files::kShutdownTime
  rt::Variant ShutdownDate;      // files::kShutdownDate
  rt::Variant RunTime;           // files::kRunTime
  rt::Variant RunDate;           // files::kRunDate
  rt::Variant RunPath;           // files::kRunPath
  rt::Variant TimeReportSwitch;  // files::kTimeReportSwitch: 1 on, 2 off
  rt::Int16 TimeReportStep;      // usage minute of the next time report: 20, 40 or 59
  rt::Variant ClockSwitch;       // files::kClockSwitch
  rt::Variant TipsSwitch;        // files::kTipsSwitch
  rt::Variant LastUseDate;       // files::kLastUseDate
  rt::Variant StoredHours;       // files::kUsageHours
  rt::Variant StoredDays;        // files::kUsageDays
  rt::Variant InstallDrive;      // files::kInstallDrive
  QString UserFirstName;         // files::kUserFirstName
  QString UserLastName;          // files::kUserLastName
  rt::Variant UserAge;           // files::kUserAge
  rt::Variant UserEmail;         // files::kUserEmail
  rt::NotifyIconData TrayIconData;
  std::int32_t ProbeResult = 0;  // return code of the dial-up probe's last registry call
};

// Blanks the hidden timer window's usage labels; the usage counter fills them
// again at its next tick.
void ClearMainLabels(Doralune& app);

}  // namespace doralune
