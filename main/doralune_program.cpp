#include "main/doralune_program.h"

#include "common/artwork.h"

namespace doralune {
Doralune::Doralune()
    : rt::Program(Info{.title = QStringLiteral("Doralune"),
                       .comments = QString::fromLatin1(kVersionComment),
                       .icon = common::artwork::productIcon()}) {}

}  // namespace doralune
