#include "main/doralune_program.h"

Doralune::Doralune()
    : rt::Program(Info{QStringLiteral("Doralune"), QString::fromLatin1(kVersionComment)}) {}
