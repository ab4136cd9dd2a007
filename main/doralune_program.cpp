#include "main/doralune_program.h"

namespace doralune {
Doralune::Doralune()
    : rt::Program(Info{QStringLiteral("Doralune"), QString::fromLatin1(kVersionComment)}) {}

}  // namespace doralune
