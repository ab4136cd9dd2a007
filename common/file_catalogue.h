#pragma once

namespace common {

// A file of the data folder C:\doralune\, named by one of the constants below; its path is
// dataFile(file).
struct DataFileName {
  // As the installer creates the file and the start-up check's message names it. Names
  // match case-blind, so an open in any case reaches the file under this name.
  const char* spelling;
};

// Every file that the programs name, with what it holds. The state files hold one value each
// (state_files.h); the installer creates them holding 1.
namespace files {

// Alarm time, hh:mm:ss.
inline constexpr DataFileName kAlarmTime{"timew"};
// Alarm date, mm-dd-yyyy, or "*" for every day.
inline constexpr DataFileName kAlarmDate{"datew"};
// Note shown when the alarm rings.
inline constexpr DataFileName kAlarmNote{"tisw"};
// Path of the alarm's sound file.
inline constexpr DataFileName kAlarmSound{"soundw"};
// Alarm mode: 1 on a date, 3 every day, 2 cancelled.
inline constexpr DataFileName kAlarmMode{"y"};

// The reminder message; the downloader takes its presence for an installed suite.
inline constexpr DataFileName kMessageText{"mes.dll"};
// Message reminder switch: "on"; anything else is off.
inline constexpr DataFileName kMessagesSwitch{"mesof.dll"};
// Message reminder time, hh:mm:ss.
inline constexpr DataFileName kMessageTime{"mestime"};
// Message reminder date, mm-dd-yyyy.
inline constexpr DataFileName kMessageDate{"mesdate.dll"};
// Required to exist; read by nothing (the message date is in `mesdate.dll`).
inline constexpr DataFileName kMessageDateMarker{"mesdate"};

// Automatic shutdown time, hh:mm:ss.
inline constexpr DataFileName kShutdownTime{"ext.ini"};
// Automatic shutdown date, mm-dd-yyyy.
inline constexpr DataFileName kShutdownDate{"exd.ini"};
// Automatic shutdown action: 0 shut down, 1 restart, 2 log off.
inline constexpr DataFileName kShutdownAction{"exit.sys"};

// Time of the scheduled program start, hh:mm:ss.
inline constexpr DataFileName kRunTime{"programt"};
// Date of the scheduled program start, mm-dd-yyyy.
inline constexpr DataFileName kRunDate{"programd"};
// Command line of the program to start then, its quotes kept.
inline constexpr DataFileName kRunPath{"pr"};

// 1 opens the clock window at start-up, 2 does not.
inline constexpr DataFileName kClockSwitch{"clock"};
// Time report: 1 on, 2 off.
inline constexpr DataFileName kTimeReportSwitch{"onoff"};
// 2 opens the main menu window at the next start, which writes 1 back; 1 does not.
inline constexpr DataFileName kMainMenuAtStart{"start.ini"};
// Main menu window: 1 right to left, 2 left to right.
inline constexpr DataFileName kLayoutSwitch{"rtl.inf"};
// 1 offers the tip of the day as the main menu window opens, 2 does not.
inline constexpr DataFileName kTipsSwitch{"tip.sys"};
// 2 once the program was closed from the main menu window; read by nothing.
inline constexpr DataFileName kClosedFromMenu{"worker"};
// 1 asks for the user's details after the splash, 2 they were given.
inline constexpr DataFileName kDetailsSwitch{"f"};
// Required to exist; read by nothing.
inline constexpr DataFileName kMarkerA{"a"};
// Required to exist; read by nothing; the reset writes 2 into it.
inline constexpr DataFileName kMarkerT{"t"};
// Required to exist; read by nothing.
inline constexpr DataFileName kInstallMarker{"install1"};

// Date of the last start of the resident program, mm-dd-yyyy.
inline constexpr DataFileName kLastUseDate{"d"};
// Seconds of today's use, with `sec` the minutes.
inline constexpr DataFileName kUsageSeconds{"min"};
// Minutes of today's use, with `min` the seconds.
inline constexpr DataFileName kUsageMinutes{"sec"};
// Hours of today's use.
inline constexpr DataFileName kUsageHours{"hours"};
// Days of use.
inline constexpr DataFileName kUsageDays{"days"};

// The user's first name.
inline constexpr DataFileName kUserFirstName{"first"};
// The user's last name.
inline constexpr DataFileName kUserLastName{"last"};
// The user's age, as typed.
inline constexpr DataFileName kUserAge{"age"};
// The user's e-mail address.
inline constexpr DataFileName kUserEmail{"email"};

// The click-speed game's unlock codes: lines "LevelCode=..." and "OptionsCode=...".
inline constexpr DataFileName kTapdashCodes{"tapdash.ini"};

// Programs of the data folder, tested before the main menu window starts them.
inline constexpr DataFileName kDownloaderProgram{"downloader.exe"};
inline constexpr DataFileName kFaqProgram{"faq.exe"};
inline constexpr DataFileName kPokerProgram{"poker.exe"};
inline constexpr DataFileName kTapdashProgram{"tapdash.exe"};
// The outside mail program.
inline constexpr DataFileName kMailProgram{"mail.exe"};
// The outside falling-blocks game, which the start-up check requires too.
inline constexpr DataFileName kFallingBlocksGame{"Brickola.exe"};

// Drive letter of the installation medium: a state file at the root of drive C, outside
// the data folder, so a whole path.
inline constexpr char kInstallDrive[] = "C:\\drive.sys";

}  // namespace files
}  // namespace common
