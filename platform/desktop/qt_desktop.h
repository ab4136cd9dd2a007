#pragma once

#include <QHash>

#include "platform/desktop/desktop.h"
#include "platform/desktop/taskbar.h"

class QSystemTrayIcon;

namespace rt {

// The Linux desktop: programs started detached (never through a shell), the
// desktop's opener, and the notification area where there is one.
class QtDesktop : public Desktop {
 public:
  ~QtDesktop() override;
  bool startProgram(const QString& nativePath, const QStringList& arguments) override;
  void openDocument(const QUrl& document) override;
  bool addTrayIcon(int id, const QIcon& icon, const QString& tip, TrayCallback callback) override;
  bool removeTrayIcon(int id) override;
  bool startAtLogon(const QString& name, const QString& nativeProgram) override;
  void showInTaskbar(bool shown) override { taskbar_.setShown(shown); }

 private:
  QHash<int, QSystemTrayIcon*> icons_;
  bool toldNoTray_ = false;
  TaskbarPresence taskbar_;
};

}  // namespace rt
