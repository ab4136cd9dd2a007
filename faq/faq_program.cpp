#include "faq/faq_program.h"

namespace faq {

FaqProgram::FaqProgram() : rt::Program(Info{QStringLiteral("Doralune Faq"), QString()}) {}

}  // namespace faq
