#pragma once

#include "platform/forms/program.h"

namespace tapdash {
// The click-speed game: its title shows in every message box without one of its own.
class Tapdash : public rt::Program {
 public:
  Tapdash();
};

}  // namespace tapdash
