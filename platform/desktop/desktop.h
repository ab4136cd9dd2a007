#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace rt {

// What the programs ask of the desktop around them: starting programs, opening
// documents, and an icon in the notification area.
class Desktop {
 public:
  // The mouse message numbers of a notification icon's callback.
  static constexpr int kLeftButtonUp = 0x202;
  static constexpr int kLeftDoubleClick = 0x203;
  static constexpr int kRightButtonUp = 0x205;
  using TrayCallback = std::function<void(int mouseMessage)>;

  virtual ~Desktop() = default;
  // Starts the program at a native path with these arguments, no shell; does not wait.
  // False when it could not be started.
  virtual bool startProgram(const QString& nativePath, const QStringList& arguments) = 0;
  // Opens a web address, a mail link or a local file with the desktop's opener.
  virtual void openDocument(const QUrl& document) = 0;
  virtual bool addTrayIcon(int id, const QIcon& icon, const QString& tip,
                           TrayCallback callback) = 0;
  virtual bool removeTrayIcon(int id) = 0;
  // Starts the program at every logon, under that name.
  virtual bool startAtLogon(const QString& name, const QString& nativeProgram) = 0;
  // Every window of the program in the taskbar, or none.
  virtual void showInTaskbar(bool shown) = 0;
};

}  // namespace rt
