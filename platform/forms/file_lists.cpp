#include "platform/forms/file_lists.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

#include "platform/runtime/filesystem.h"
#include "platform/runtime/services.h"

namespace rt {
namespace {

QStringList entriesOf(const QString& windowsPath, QDir::Filters kind) {
  QDir folder(files().nativePath(windowsPath));
  QStringList names = folder.entryList(kind | QDir::NoDotAndDotDot);
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const QString& name) { return name.startsWith(u'.'); }),
              names.end());
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  return names;
}

QString joined(const QString& folder, const QString& name) {
  return folder.endsWith(u'\\') ? folder + name : folder + u'\\' + name;
}

// "d:", "D:\x\" and "d:\X" name their folder as "D:\", "D:\x" and "D:\X".
QString normalFolder(const QString& path) {
  QString text = path;
  text.replace(u'/', u'\\');
  if (text.size() >= 2 && text[1] == u':') text[0] = text[0].toUpper();
  if (text.size() == 2 && text[1] == u':') return text + u'\\';
  while (text.size() > 3 && text.endsWith(u'\\')) text.chop(1);
  return text;
}

}  // namespace

DriveListBox::DriveListBox(Form& form, QString name, Common common)
    : ComboBox(form, std::move(name), common) {
  onClick = [this] { chosen(); };
}

void DriveListBox::resetOwnDesign() {
  ComboBox::resetOwnDesign();
  drive_ = QString(files().CurDir().left(1).toLower()) + u':';
}

void DriveListBox::built() {
  fill();
}

void DriveListBox::fill() {
  current_.items = {QStringLiteral("c:")};
  static const QRegularExpression letter(QStringLiteral("^[a-zA-Z]$"));
  for (const QString& name : QDir(files().root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString drive = name.toLower() + u':';
    if (letter.match(name).hasMatch() && !current_.items.contains(drive))
      current_.items.append(drive);
  }
  std::sort(current_.items.begin(), current_.items.end());
  index_ = int(current_.items.indexOf(drive_));
  showItems();
}

QString DriveListBox::Drive() const {
  touch();
  return drive_;
}

void DriveListBox::setDrive(const QString& drive) {
  touch();
  const int index = int(current_.items.indexOf(drive.left(2).toLower()));
  if (index >= 0) setListIndex(index);
}

void DriveListBox::chosen() {
  const QString drive = List(ListIndex());
  if (drive == drive_) return;
  drive_ = drive;
  raiseEvent(onChange);
}

DirListBox::DirListBox(Form& form, QString name, Common common)
    : ListBox(form, std::move(name), common) {
  onClick = [this] { chosen(); };
}

void DirListBox::resetOwnDesign() {
  ListBox::resetOwnDesign();
  path_ = normalFolder(files().CurDir());
}

void DirListBox::built() {
  fill();
}

void DirListBox::fill() {
  entries_.clear();
  current_.items.clear();
  QString above = path_.left(3);
  entries_.push_back(above);
  current_.items.append(above);
  for (const QString& part : path_.mid(3).split(u'\\', Qt::SkipEmptyParts)) {
    above = joined(above, part);
    entries_.push_back(above);
    current_.items.append(part);
  }
  index_ = int(entries_.size()) - 1;
  for (const QString& name : entriesOf(path_, QDir::Dirs)) {
    entries_.push_back(joined(path_, name));
    current_.items.append(name);
  }
  showItems();
}

QString DirListBox::Path() const {
  touch();
  return path_;
}

void DirListBox::setPath(const QString& path) {
  touch();
  const QString folder = normalFolder(path);
  if (folder.compare(path_, Qt::CaseInsensitive) == 0) return;
  path_ = folder;
  fill();
  raiseEvent(onChange);
}

void DirListBox::chosen() {
  const int index = ListIndex();
  if (index >= 0 && index < int(entries_.size())) setPath(entries_[index]);
}

FileListBox::FileListBox(Form& form, QString name, Common common)
    : ListBox(form, std::move(name), common) {}

void FileListBox::resetOwnDesign() {
  ListBox::resetOwnDesign();
  path_ = normalFolder(files().CurDir());
}

void FileListBox::built() {
  fill();
}

void FileListBox::fill() {
  current_.items = entriesOf(path_, QDir::Files | QDir::Hidden | QDir::System);
  index_ = -1;
  showItems();
}

QString FileListBox::Path() const {
  touch();
  return path_;
}

void FileListBox::setPath(const QString& path) {
  touch();
  path_ = normalFolder(path);
  fill();
}

QString FileListBox::FileName() const {
  return ListIndex() >= 0 ? List(ListIndex()) : QString();
}

}  // namespace rt
