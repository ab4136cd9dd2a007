#pragma once

#include <QString>
#include <optional>

#include "platform/runtime/variant.h"

namespace doralune {
// What exit.sys asks the countdown to do.
struct ExitAction {
  int code;  // 0 shut down, 1 restart, 2 log off
  int flags;
  int reserved;
  QString announcement;
};

// The action a stored exit.sys value names: the numbers 0, 1 and 2, or a text that
// reads as one of them; none for anything else (an empty or unreadable file included).
std::optional<ExitAction> exitActionOf(const rt::Variant& stored);

}  // namespace doralune
