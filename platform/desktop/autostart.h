#pragma once

#include <QString>

namespace rt {

// The desktop's autostart entry that starts a program at logon on the same data
// root: its file name ("Doralune Me" -> "doralune-me.desktop") and its text.
QString autostartFileName(const QString& name);
QString autostartEntry(const QString& name, const QString& root, const QString& nativeProgram);

}  // namespace rt
