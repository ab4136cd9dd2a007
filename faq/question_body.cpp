#include "faq/question_body.h"

namespace faq {

QString QuestionBody(const QString& question, const rt::Variant& firstName,
                     const rt::Variant& lastName, const rt::Variant& email) {
  return question + QStringLiteral("               (") + QStringLiteral(", User Name: ") +
         firstName.toText() + QStringLiteral(" ") + lastName.toText() + QStringLiteral(", ") +
         email.toText() + QStringLiteral(")");
}

}  // namespace faq
