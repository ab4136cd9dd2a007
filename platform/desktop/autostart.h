#pragma once

#include <QString>

namespace rt {

// The desktop's autostart entry that starts a program at logon on the same data
// root: its file name ("Doralune Me" -> "doralune-me.desktop") and its text. Every
// value is escaped for the entry, so its one Exec line runs `env` in the program's
// folder with exactly DORALUNE_ROOT=<root>; relative paths are made absolute here.
QString autostartFileName(const QString& name);
QString autostartEntry(const QString& name, const QString& root, const QString& nativeProgram);

}  // namespace rt
