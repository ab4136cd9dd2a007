#pragma once

#include "tests/support/temp_root.h"

namespace support {

// The data folder as the full installer leaves it: every state file of C:\doralune
// and C:\drive.sys holding the number 1, in the installer's order, and, unless told
// otherwise, the falling-blocks game's program C:\doralune\brickola.exe.
void installDataFolder(TempRoot& root, bool withBrickola = true);

}  // namespace support
