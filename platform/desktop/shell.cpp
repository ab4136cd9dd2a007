#include "platform/desktop/shell.h"

#include <QFileInfo>

#include "platform/desktop/desktop.h"
#include "platform/forms/form.h"
#include "platform/forms/geometry.h"
#include "platform/runtime/cp1255.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/services.h"

namespace rt {

namespace {

bool hasScheme(const QString& document) {
  int colon = document.indexOf(u':');
  // "c:\..." is a drive letter, not a scheme.
  return colon > 1 && QUrl(document).isValid() && !QUrl(document).scheme().isEmpty();
}

}  // namespace

double Shell(const QString& path, WindowStyle) {
  QString native = files().nativePath(path);
  QFileInfo program(native);
  if (path.trimmed().isEmpty() || !program.exists() || program.isDir()) raise(Err::FileNotFound);
  if (!desktop().startProgram(native)) raise(Err::InvalidCall);
  return 1;
}

int ShellExecute(Form*, const QString&, const QString& document) {
  if (hasScheme(document)) {
    desktop().openDocument(QUrl(document));
    return 33;
  }
  if (document.contains(u'\\') || document.startsWith(u'/')) {
    QString native = files().nativePath(document);
    if (!QFileInfo::exists(native)) return 2;
    desktop().openDocument(QUrl::fromLocalFile(native));
    return 33;
  }
  // An address without its scheme, such as a host and a path.
  desktop().openDocument(QUrl(QStringLiteral("http://") + document));
  return 33;
}

bool Shell_NotifyIcon(NotifyMessage message, const NotifyIconData& data) {
  if (message == NIM_DELETE) return desktop().removeTrayIcon(int(data.uID));
  if (message != NIM_ADD || !data.hWnd) return false;
  QByteArray tip =
      data.szTip.left(data.szTip.indexOf('\0') < 0 ? data.szTip.size() : data.szTip.indexOf('\0'));
  Form* window = data.hWnd;
  bool mouseMove = (data.uFlags & NIF_MESSAGE) && data.uCallbackMessage == WM_MOUSEMOVE;
  return desktop().addTrayIcon(int(data.uID), (data.uFlags & NIF_ICON) ? data.hIcon : QIcon(),
                               (data.uFlags & NIF_TIP) ? decodeCp1255(tip) : QString(),
                               [window, mouseMove](int mouseMessage) {
                                 if (mouseMove)
                                   window->postMouseMove(0, 0, toTwips(mouseMessage), 0);
                               });
}

void SetForegroundWindow(Form& form) {
  if (QWidget* window = form.window()) {
    window->raise();
    window->activateWindow();
  }
}

}  // namespace rt
