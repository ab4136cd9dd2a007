#include "common/open_document.h"

#include "platform/desktop/shell.h"

namespace common {
void OpenDocument(rt::Form* owner, const QString& document) {
  rt::ShellExecute(owner, QStringLiteral("Open"), document);
}

}  // namespace common
