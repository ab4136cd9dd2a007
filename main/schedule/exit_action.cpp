#include "main/schedule/exit_action.h"

#include "platform/runtime/shutdown.h"

namespace doralune {

std::optional<ExitAction> exitActionOf(const rt::Variant& stored) {
  static const ExitAction kActions[] = {
      {0, rt::Shutdown::kPowerOff, 1, QStringLiteral("מתכונן לכבות את המחשב...")},
      {1, rt::Shutdown::kReboot, 23, QStringLiteral("מתכונן להפעיל מחדש את המחשב...")},
      {2, rt::Shutdown::kLogOff, 560, QStringLiteral("מתכונן לבצע פעולת ניתוק רשת...")},
  };
  if (!stored.readsAsNumber()) return std::nullopt;
  for (const ExitAction& action : kActions)
    if (stored == action.code) return action;
  return std::nullopt;
}

}  // namespace doralune
