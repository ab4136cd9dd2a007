#include "setup/setup_program.h"

namespace setup {

SetupProgram::SetupProgram(Build build)
    : rt::Program(Info{QStringLiteral("Doralune Setup"), QString()}), build_(build) {}

}  // namespace setup
