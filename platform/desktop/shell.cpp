#include "platform/desktop/shell.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "platform/desktop/desktop.h"
#include "platform/forms/form.h"
#include "platform/forms/geometry.h"
#include "platform/runtime/command_line.h"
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

// A Windows or native path as every other path; a bare name is looked up on PATH.
QString programPath(const QString& word) {
  if (word.trimmed().isEmpty()) return {};
  if (word.contains(u'\\') || word.contains(u'/') || word.contains(u':'))
    return files().nativePath(word);
  return QStandardPaths::findExecutable(word);
}

bool isProgramFile(const QString& native) {
  QFileInfo program(native);
  return !native.isEmpty() && program.exists() && !program.isDir();
}

}  // namespace

double Shell(const QString& commandLine, WindowStyle) {
  CommandLine line = SplitCommandLine(
      commandLine, [](const QString& word) { return isProgramFile(programPath(word)); });
  QString native = programPath(line.program);
  if (!isProgramFile(native)) raise(Err::FileNotFound);
  if (!desktop().startProgram(native, line.arguments)) raise(Err::InvalidCall);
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
