#include "tests/main/folder_events.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QtGlobal>

namespace doralune {
FolderEvents::FolderEvents(const QString& nativeFolder)
    : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (fd_ < 0) qFatal("FolderEvents: no inotify instance");
  if (inotify_add_watch(fd_, nativeFolder.toLocal8Bit().constData(), IN_OPEN | IN_CLOSE_WRITE) < 0)
    qFatal("FolderEvents: cannot watch %s", qPrintable(nativeFolder));
}

FolderEvents::~FolderEvents() {
  close(fd_);
}

QStringList FolderEvents::opened() {
  collect();
  return opened_;
}

QStringList FolderEvents::written() {
  collect();
  return written_;
}

void FolderEvents::clear() {
  collect();
  opened_.clear();
  written_.clear();
}

void FolderEvents::collect() {
  alignas(inotify_event) char buffer[64 * 1024];
  for (;;) {
    ssize_t length = read(fd_, buffer, sizeof buffer);
    if (length <= 0) break;  // EAGAIN: nothing more queued
    for (char* at = buffer; at < buffer + length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      at += sizeof(inotify_event) + event->len;
      // Events of the folder itself (listing it) carry no name.
      if (event->len == 0 || (event->mask & IN_ISDIR)) continue;
      QString name = QString::fromLocal8Bit(event->name);
      if (event->mask & IN_OPEN) opened_ << name;
      if (event->mask & IN_CLOSE_WRITE) written_ << name;
    }
  }
}

}  // namespace doralune
