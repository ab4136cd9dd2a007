#pragma once

#include <QByteArray>
#include <QString>

namespace rt {

// The single-byte Hebrew code page of the state files, the registry and the
// tray tip. A character the code page cannot hold becomes "?".
QByteArray encodeCp1255(const QString& text);
// Bytes the code page leaves undefined come back as U+FFFD.
QString decodeCp1255(const QByteArray& bytes);

}  // namespace rt
