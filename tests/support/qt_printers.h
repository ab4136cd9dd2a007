#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

// Failure messages show texts as texts. Outside namespace support: the test framework finds
// them beside the types they print.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  *out << '"' << bytes.toStdString() << '"';
}
