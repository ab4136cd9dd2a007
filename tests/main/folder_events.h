#pragma once

#include <QString>
#include <QStringList>

namespace doralune {
// What happens to the files of one folder, in the order the kernel saw it: which
// files were opened (for reading or writing) and which were closed after a write.
// It sees every open, also those that leave no trace on the disk, such as a test
// whether a file exists.
class FolderEvents {
 public:
  explicit FolderEvents(const QString& nativeFolder);
  ~FolderEvents();
  FolderEvents(const FolderEvents&) = delete;
  FolderEvents& operator=(const FolderEvents&) = delete;

  // Names of the files opened so far, one entry per open.
  QStringList opened();
  // Names of the files written so far, one entry per closed write.
  QStringList written();
  void clear();

 private:
  void collect();

  int fd_;
  QStringList opened_;
  QStringList written_;
};

}  // namespace doralune
