#pragma once

#include <QStringList>
#include <QUrl>
#include <functional>
#include <map>
#include <vector>

#include "platform/desktop/desktop.h"

namespace support {

// Records what a program asks of the desktop; tray icons can be clicked.
class RecordingDesktop : public rt::Desktop {
 public:
  struct TrayIcon {
    QIcon icon;
    QString tip;
    TrayCallback callback;
  };

  bool startProgram(const QString& nativePath, const QStringList& arguments) override;
  void openDocument(const QUrl& document) override { opened.push_back(document); }
  bool addTrayIcon(int id, const QIcon& icon, const QString& tip, TrayCallback callback) override;
  bool removeTrayIcon(int id) override { return trayIcons.erase(id) > 0; }
  bool startAtLogon(const QString& name, const QString& nativeProgram) override {
    startedAtLogon[name] = nativeProgram;
    return true;
  }
  void showInTaskbar(bool shown) override { inTaskbar = shown; }

  // Sends the icon a mouse message, as the desktop does when the user clicks it.
  void clickTray(int id, int mouseMessage);

  QStringList started;                   // native paths, in order
  std::vector<QStringList> startedWith;  // their arguments
  std::vector<QUrl> opened;
  std::map<int, TrayIcon> trayIcons;  // the icons shown now
  QStringList unstartable;            // native paths whose start fails
  bool inTaskbar = true;
  // Runs at each successful start, before it is recorded.
  std::function<void(const QString& nativePath)> onStart;
  std::map<QString, QString> startedAtLogon;  // entry name: native program
};

}  // namespace support
