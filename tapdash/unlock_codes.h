#pragma once

#include <QString>
#include <optional>

namespace tapdash {

// The codes of the code dialog, kept in a setting beside the program rather than in it.
struct UnlockCodes {
  std::optional<QString> level;    // enables the level menu
  std::optional<QString> options;  // enables the Options menu
};

// C:\doralune\tapdash.ini: lines "LevelCode=..." and "OptionsCode=..."; the value is the rest
// of the line, exactly. A missing file or line leaves that code unset, and it matches nothing.
UnlockCodes readUnlockCodes();

}  // namespace tapdash
