#include "tests/support/temp_root.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace support {

TempRoot::TempRoot() {
  if (!dir_.isValid()) qFatal("TempRoot: no temporary folder: %s", qPrintable(dir_.errorString()));
  files_ = std::make_unique<rt::FileSystem>(dir_.path());
  rt::Services replacement = rt::services();
  replacement.files = files_.get();
  installed_ = std::make_unique<rt::ScopedServices>(replacement);
}

TempRoot::~TempRoot() {
  installed_.reset();  // the previous services come back before the file system goes
  files_.reset();
}

QString TempRoot::root() const {
  return dir_.path();
}

QString TempRoot::native(const QString& windowsPath) const {
  return files_->nativePath(windowsPath);
}

QByteArray TempRoot::bytes(const QString& windowsPath) const {
  QFile file(native(windowsPath));
  if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly)) return {};
  QByteArray content = file.readAll();
  if (content.isNull()) content = QByteArray("");  // an empty file is not "no file"
  return content;
}

bool TempRoot::exists(const QString& windowsPath) const {
  return QFileInfo::exists(native(windowsPath));
}

void TempRoot::put(const QString& windowsPath, const QByteArray& content) {
  QString path = native(windowsPath);
  if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    qFatal("TempRoot: cannot create the folder of %s", qPrintable(path));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(content) != content.size())
    qFatal("TempRoot: cannot write %s", qPrintable(path));
}

void TempRoot::makeFolder(const QString& windowsPath) {
  if (!QDir().mkpath(native(windowsPath)))
    qFatal("TempRoot: cannot create %s", qPrintable(native(windowsPath)));
}

void TempRoot::makeDataFolder() {
  makeFolder(QStringLiteral("C:\\doralune"));
}

}  // namespace support
