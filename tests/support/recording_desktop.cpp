#include "tests/support/recording_desktop.h"

namespace support {

bool RecordingDesktop::startProgram(const QString& nativePath, const QStringList& arguments) {
  if (unstartable.contains(nativePath)) return false;
  if (onStart) onStart(nativePath);
  started << nativePath;
  startedWith.push_back(arguments);
  return true;
}

bool RecordingDesktop::addTrayIcon(int id, const QIcon& icon, const QString& tip,
                                   TrayCallback callback) {
  if (trayIcons.count(id)) return false;
  trayIcons[id] = TrayIcon{icon, tip, std::move(callback)};
  return true;
}

void RecordingDesktop::clickTray(int id, int mouseMessage) {
  auto icon = trayIcons.find(id);
  if (icon != trayIcons.end()) icon->second.callback(mouseMessage);
}

}  // namespace support
