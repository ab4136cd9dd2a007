#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace bench {

// A memory figure of a process, in KiB, as its status in /proc gives it: `field` such as
// "VmHWM:" (peak resident memory) or "VmRSS:" (resident memory), `process` a process id or
// "self".
inline std::optional<qint64> statusKiB(const QString& process, const QByteArray& field) {
  QFile status("/proc/" + process + "/status");
  if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(field.size()).trimmed().split(' ').front().toLongLong();
  return std::nullopt;
}

}  // namespace bench
