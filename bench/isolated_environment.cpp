#include "bench/isolated_environment.h"

#include <QDir>
#include <QFile>

namespace bench {

TemporaryHome::TemporaryHome() {
  const QString runtime = dir_.path() + "/runtime";
  valid_ = dir_.isValid() && QDir().mkpath(runtime) &&
           QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment isolatedEnvironment(const QString& home, const QString& root) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "SESSION_MANAGER"})
    environment.remove(name);
  environment.insert("DORALUNE_ROOT", root);
  environment.insert("HOME", home);
  environment.insert("XDG_DATA_HOME", home + "/.local/share");
  environment.insert("XDG_CONFIG_HOME", home + "/.config");
  environment.insert("XDG_CACHE_HOME", home + "/.cache");
  environment.insert("XDG_RUNTIME_DIR", home + "/runtime");
  environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "/no-bus");
  return environment;
}

}  // namespace bench
