#pragma once

#include <QString>
#include <cstdint>

#include "platform/desktop/shell.h"
#include "platform/runtime/variant.h"

namespace doralune {
class Doralune;

// The settings mirror: the program-wide values of the resident program, most of
// them loaded from their state files at start-up.
struct Module1 {
  rt::Variant AlarmTime;         // timew
  rt::Variant AlarmDate;         // datew; "*" for every day
  rt::Variant AlarmNote;         // tisw
  rt::Variant AlarmSound;        // soundw
  rt::Variant MessageTime;       // mestime
  rt::Variant MessageDate;       // mesdate.dll
  rt::Variant MessagesSwitch;    // mesof.dll: "on" or "off"
  rt::Variant MessageText;       // mes.dll
  rt::Variant ShutdownTime;      // ext.ini
  rt::Variant ShutdownDate;      // exd.ini
  rt::Variant RunTime;           // ProgramT
  rt::Variant RunDate;           // ProgramD
  rt::Variant RunPath;           // Pr
  rt::Variant TimeReportSwitch;  // OnOff: 1 on, 2 off
  rt::Int16 TimeReportStep;      // usage minute of the next time report: 20, 40 or 59
  rt::Variant ClockSwitch;       // clock
  rt::Variant TipsSwitch;        // tip.sys
  rt::Variant LastUseDate;       // d
  rt::Variant StoredHours;       // hours
  rt::Variant StoredDays;        // days
  rt::Variant InstallDrive;      // C:\drive.sys
  QString UserFirstName;         // first
  QString UserLastName;          // last
  rt::Variant UserAge;           // age
  rt::Variant UserEmail;         // email
  rt::NotifyIconData TrayIconData;
  std::int32_t ProbeResult = 0;  // return code of the dial-up probe's last registry call
};

// Blanks the hidden timer window's usage labels; the usage counter fills them
// again at its next tick.
void ClearMainLabels(Doralune& app);

}  // namespace doralune
