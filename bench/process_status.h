#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>

namespace bench {

// A number of a process's or a thread's status in /proc, the first word after `field`:
// "VmHWM:" (peak resident memory, KiB), "VmRSS:" (resident memory, KiB),
// "voluntary_ctxt_switches:"...; `process` a process id, "self", or "<pid>/task/<tid>" for one
// thread. None once it has ended.
inline std::optional<qint64> statusNumber(const QString& process, const QByteArray& field) {
  QFile status("/proc/" + process + "/status");
  if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(field.size()).trimmed().split(' ').front().toLongLong();
  return std::nullopt;
}

// The threads of a process, each as "<pid>/task/<tid>"; none once it has ended.
inline QStringList threadsOf(qint64 pid) {
  const QString tasks = QString("%1/task").arg(pid);
  QStringList threads;
  for (const QString& thread : QDir("/proc/" + tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    threads << tasks + "/" + thread;
  return threads;
}

// The time a thread has spent on a processor, in seconds, from the scheduler's own nanosecond
// count; `thread` as threadsOf names it. None once it has ended.
inline std::optional<double> cpuSeconds(const QString& thread) {
  QFile schedstat("/proc/" + thread + "/schedstat");
  if (!schedstat.open(QIODevice::ReadOnly)) return std::nullopt;
  return schedstat.readAll().split(' ').front().toDouble() / 1e9;
}

}  // namespace bench
