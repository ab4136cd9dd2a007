#include "setup/install_lists.h"

namespace setup {

const std::array<common::DataFileName, 28> kFirstFiles = {
    common::files::kUserAge,          common::files::kUsageDays,     common::files::kMarkerA,
    common::files::kClockSwitch,      common::files::kInstallMarker, common::files::kLastUseDate,
    common::files::kShutdownTime,     common::files::kShutdownDate,  common::files::kDetailsSwitch,
    common::files::kUserEmail,        common::files::kAlarmDate,     common::files::kUserLastName,
    common::files::kShutdownAction,   common::files::kUserFirstName, common::files::kUsageSeconds,
    common::files::kTimeReportSwitch, common::files::kUsageHours,    common::files::kAlarmTime,
    common::files::kMarkerT,          common::files::kAlarmSound,    common::files::kAlarmMode,
    common::files::kAlarmNote,        common::files::kUsageMinutes,  common::files::kMessagesSwitch,
    common::files::kMessageDate,      common::files::kMessageText,   common::files::kMessageTime,
    common::files::kMessageDateMarker};

const std::array<common::DataFileName, 12> kLastFiles = {
    common::files::kMessageText,  common::files::kMessagesSwitch, common::files::kMessageDateMarker,
    common::files::kMessageTime,  common::files::kMessageDate,    common::files::kMainMenuAtStart,
    common::files::kRunDate,      common::files::kRunPath,        common::files::kRunTime,
    common::files::kLayoutSwitch, common::files::kClosedFromMenu, common::files::kTipsSwitch};

}  // namespace setup
