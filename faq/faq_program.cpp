#include "faq/faq_program.h"

#include "common/artwork.h"

namespace faq {

FaqProgram::FaqProgram()
    : rt::Program(
          Info{.title = QStringLiteral("Doralune Faq"), .icon = common::artwork::productIcon()}) {}

}  // namespace faq
