#include "common/open_document.h"

#include "platform/shell.h"

void OpenDocument(rt::Form* owner, const QString& document) {
  rt::ShellExecute(owner, QStringLiteral("Open"), document);
}
