#pragma once

#include <QString>

namespace rt {
class Form;
}

namespace common {
// Opens a web address, a mail link or a file with the desktop's "open", in a
// normal window. Nothing is reported when it cannot be opened.
void OpenDocument(rt::Form* owner, const QString& document);

}  // namespace common
