#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/runtime/filesystem.h"
#include "platform/runtime/services.h"

namespace support {

// A fresh root for one test: a temporary folder holding drive C (and nothing else),
// an rt::FileSystem on it installed as rt::files() for the helper's lifetime (the
// other services stay as they were), and a few direct looks at the disk.
class TempRoot {
 public:
  TempRoot();
  ~TempRoot();
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;

  // The folder that stands for the machine (<root>/c is drive C).
  QString root() const;
  rt::FileSystem& files() { return *files_; }

  // The Linux path of a Windows path, case-blind as the programs see it.
  QString native(const QString& windowsPath) const;
  // The file's bytes; a null QByteArray when there is no such file.
  QByteArray bytes(const QString& windowsPath) const;
  bool exists(const QString& windowsPath) const;
  // Creates or replaces the file with these bytes, creating its folders as needed.
  void put(const QString& windowsPath, const QByteArray& content);
  // Creates a folder (and the folders on the way).
  void makeFolder(const QString& windowsPath);
  // Creates the data folder C:\doralune (as <root>/c/doralune).
  void makeDataFolder();

 private:
  QTemporaryDir dir_;
  std::unique_ptr<rt::FileSystem> files_;
  std::unique_ptr<rt::ScopedServices> installed_;
};

}  // namespace support
