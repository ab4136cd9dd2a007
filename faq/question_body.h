#pragma once

#include <QString>

#include "platform/runtime/variant.h"

namespace faq {

// The text of the mail to the support desk: the question, then the user's name
// and address as the desk reads them.
QString QuestionBody(const QString& question, const rt::Variant& firstName,
                     const rt::Variant& lastName, const rt::Variant& email);

}  // namespace faq
