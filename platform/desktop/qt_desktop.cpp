#include "platform/desktop/qt_desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <cstdio>

#include "platform/desktop/autostart.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/services.h"

namespace rt {

QtDesktop::~QtDesktop() {
  qDeleteAll(icons_);
}

// Detached and never through a shell; it shares no terminal with this program.
bool QtDesktop::startProgram(const QString& nativePath, const QStringList& arguments) {
  QProcess process;
  process.setProgram(nativePath);
  process.setArguments(arguments);
  process.setWorkingDirectory(QFileInfo(nativePath).absolutePath());
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  return process.startDetached();
}

// The desktop's autostart folder ($XDG_CONFIG_HOME/autostart) stands in for the
// logon key of the registry.
bool QtDesktop::startAtLogon(const QString& name, const QString& nativeProgram) {
  QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
              QStringLiteral("/autostart"));
  if (!folder.mkpath(QStringLiteral("."))) return false;
  QSaveFile entry(folder.filePath(autostartFileName(name)));
  if (!entry.open(QIODevice::WriteOnly)) return false;
  entry.write(autostartEntry(name, files().root(), nativeProgram).toUtf8());
  return entry.commit();
}

void QtDesktop::openDocument(const QUrl& document) {
  QDesktopServices::openUrl(document);
}

bool QtDesktop::addTrayIcon(int id, const QIcon& icon, const QString& tip, TrayCallback callback) {
  if (icons_.contains(id)) return false;
  if (!QSystemTrayIcon::isSystemTrayAvailable() && !toldNoTray_) {
    // The program lives on without a visible icon.
    toldNoTray_ = true;
    std::fprintf(stderr,
                 "doralune: this desktop has no notification area; the icon is not shown\n");
  }
  auto* tray = new QSystemTrayIcon(icon);
  tray->setToolTip(tip);
  QObject::connect(tray, &QSystemTrayIcon::activated, tray,
                   [callback](QSystemTrayIcon::ActivationReason reason) {
                     switch (reason) {
                       case QSystemTrayIcon::Trigger:
                         callback(Desktop::kLeftButtonUp);
                         break;
                       case QSystemTrayIcon::DoubleClick:
                         callback(Desktop::kLeftDoubleClick);
                         break;
                       case QSystemTrayIcon::Context:
                         callback(Desktop::kRightButtonUp);
                         break;
                       default:
                         break;
                     }
                   });
  icons_.insert(id, tray);
  tray->show();
  return true;
}

bool QtDesktop::removeTrayIcon(int id) {
  QSystemTrayIcon* tray = icons_.take(id);
  if (!tray) return false;
  tray->hide();
  tray->deleteLater();
  return true;
}

}  // namespace rt
