#pragma once

#include <array>

#include "common/file_catalogue.h"

namespace setup {

// Written first, by both builds, in this order; then the install-drive file.
extern const std::array<common::DataFileName, 28> kFirstFiles;
// Written last, by the full build only: five of the first files again, then seven more.
extern const std::array<common::DataFileName, 12> kLastFiles;

}  // namespace setup
