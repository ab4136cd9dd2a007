#include "setup/setup_program.h"

#include "common/artwork.h"

namespace setup {

SetupProgram::SetupProgram(Build build)
    : rt::Program(
          Info{.title = QStringLiteral("Doralune Setup"), .icon = common::artwork::productIcon()}),
      build_(build) {}

}  // namespace setup
