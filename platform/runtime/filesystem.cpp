#include "platform/runtime/filesystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/runtime/cp1255.h"
#include "platform/runtime/runtime_error.h"

namespace rt {

struct FileSystem::Channel {
  std::unique_ptr<QFile> file;
  OpenMode mode;
};

struct FileSystem::Resolved {
  QString native;
  bool badName = false;  // a name Windows refuses
  mode_t type = 0;       // what `native` names (S_IFREG, S_IFDIR...); 0 when nothing
};

namespace {

constexpr int kHighestFreeFile = 255;
constexpr int kHighestFileNumber = 511;
// A folder last changed this long before it was listed shows any later change in its
// times, also where the file system keeps them to the second or two.
constexpr time_t kSettledSeconds = 10;

// A Windows path taken apart: drive letter (lower case) and the folder names below
// the drive's root, "." and ".." already resolved.
struct WindowsPath {
  QChar drive = u'c';
  QStringList parts;
};

bool isAsciiLetter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

void appendParts(QStringList& parts, const QString& text) {
  for (const QString& part : text.split(u'\\', Qt::SkipEmptyParts)) {
    if (part == u".") continue;
    if (part == u"..") {
      if (!parts.isEmpty()) parts.removeLast();
      continue;
    }
    parts.append(part);
  }
}

// `path` taken against the current folder `current`, the way Windows completes a
// path that lacks its drive or its root.
WindowsPath parseWindowsPath(const QString& path, const WindowsPath& current) {
  QString text = path;
  text.replace(u'/', u'\\');
  WindowsPath result;
  if (text.size() >= 2 && text[1] == u':' && isAsciiLetter(text[0])) {
    result.drive = text[0].toLower();
    QString rest = text.mid(2);
    // "D:file" is relative to the current folder of drive D; only the current drive
    // keeps one, every other drive starts at its root.
    if (!rest.startsWith(u'\\') && result.drive == current.drive) result.parts = current.parts;
    appendParts(result.parts, rest);
  } else if (text.startsWith(u'\\')) {
    result.drive = current.drive;
    appendParts(result.parts, text);
  } else {
    result = current;
    appendParts(result.parts, text);
  }
  return result;
}

WindowsPath currentOf(const QString& currentFolder) {
  return parseWindowsPath(currentFolder, WindowsPath{});
}

bool badWindowsName(const QString& name) {
  for (QChar c : name) {
    if (c.unicode() < 0x20) return true;
    switch (c.unicode()) {
      case u'<':
      case u'>':
      case u':':
      case u'"':
      case u'|':
      case u'?':
      case u'*':
        return true;
      default:
        break;
    }
  }
  return false;
}

// Every name in `folder` but "." and "..", in code-unit order; none when it cannot be
// listed. Names only: a listing that looked at each entry cost more than all the rest
// of a state-file access.
QStringList folderNames(const QString& folder) {
  QStringList names;
  DIR* dir = opendir(QFile::encodeName(folder).constData());
  if (!dir) return names;
  while (const dirent* entry = readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names << QFile::decodeName(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

bool sameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// A folder's names as listed for a case-blind match, with the folder's status then and the
// matches found among them since.
struct FolderListing {
  QStringList names;  // but "." and "..", in code-unit order
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified = {};
  timespec changed = {};
  bool settled = false;  // changed long enough before the listing that a later change shows
  QHash<QString, QString> matches;  // a name asked for, and the entry it names
};
using FolderListings = std::map<QString, FolderListing>;

// The listing of `folder`, listed again when the folder's status shows that it may have
// changed since; none when it is no folder.
FolderListing* listingOf(FolderListings& listings, const QString& folder) {
  struct stat status;
  if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    listings.erase(folder);
    return nullptr;
  }
  FolderListing& listing = listings[folder];
  if (listing.settled && listing.device == status.st_dev && listing.inode == status.st_ino &&
      sameTime(listing.modified, status.st_mtim) && sameTime(listing.changed, status.st_ctim))
    return &listing;
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  listing = {.names = folderNames(folder),
             .device = status.st_dev,
             .inode = status.st_ino,
             .modified = status.st_mtim,
             .changed = status.st_ctim,
             .settled = now.tv_sec - status.st_mtim.tv_sec > kSettledSeconds,
             .matches = {}};
  return &listing;
}

// The entry of `folder` that `name` names case-blind when no entry is spelled as `name`: the
// first case-blind match in code-unit order, else `name` itself.
QString blindMatch(FolderListings& listings, const QString& folder, const QString& name) {
  FolderListing* listing = listingOf(listings, folder);
  if (!listing) return name;
  const auto known = listing->matches.constFind(name);
  if (known != listing->matches.constEnd()) return *known;
  const QString* blind = nullptr;
  for (const QString& entry : listing->names) {
    if (entry == name) {
      blind = &entry;
      break;
    }
    if (!blind && entry.compare(name, Qt::CaseInsensitive) == 0) blind = &entry;
  }
  const QString match = blind ? *blind : name;
  listing->matches.insert(name, match);
  return match;
}

// The entry of `folder` that `name` names case-blind: the exact spelling when it
// exists, else the first case-blind match in code-unit order, else `name` itself.
QString matchEntry(FolderListings& listings, const QString& folder, const QString& name) {
  // The exact spelling wins anyway: one look-up spares listing the folder.
  if (QFileInfo::exists(folder + u'/' + name)) return name;
  return blindMatch(listings, folder, name);
}

// A Windows path taken apart against the current folder, and the native paths that spell
// every name as given: of the whole path and of the folder holding its last name.
struct SpelledPath {
  WindowsPath windows;
  QString native;
  QByteArray encoded;  // `native` in the file system's encoding
  QString folder;      // empty for a drive's root
  QByteArray folderEncoded;
  bool badName = false;
};

SpelledPath spell(const QString& root, WindowsPath windows) {
  SpelledPath spelled;
  spelled.native = root + u'/' + QString(windows.drive);
  for (const QString& part : windows.parts) {
    if (badWindowsName(part)) spelled.badName = true;
    spelled.folder = spelled.native;
    spelled.native += u'/' + part;
  }
  spelled.encoded = QFile::encodeName(spelled.native);
  spelled.folderEncoded = QFile::encodeName(spelled.folder);
  spelled.windows = std::move(windows);
  return spelled;
}

mode_t typeOf(const QByteArray& native) {
  struct stat status;
  return ::stat(native.constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Which file a path or an open file is, whatever path reached it.
struct FileId {
  dev_t device;
  ino_t inode;
  bool operator==(const FileId&) const = default;
};

std::optional<FileId> fileIdOf(const QString& native) {
  struct stat status;
  if (::stat(QFile::encodeName(native).constData(), &status) != 0) return std::nullopt;
  return FileId{status.st_dev, status.st_ino};
}

std::optional<FileId> fileIdOf(const QFile& open) {
  struct stat status;
  if (::fstat(open.handle(), &status) != 0) return std::nullopt;
  return FileId{status.st_dev, status.st_ino};
}

[[noreturn]] void raiseWriteFailure(int savedErrno) {
  raise(savedErrno == ENOSPC ? Err::DiskFull : Err::DeviceIO);
}

void writeAll(QFile& file, const QByteArray& bytes) {
  errno = 0;
  if (file.write(bytes) != bytes.size()) raiseWriteFailure(errno);
  if (!file.flush()) raiseWriteFailure(errno);
}

bool peekByte(QIODevice& device, char* byte) {
  return device.peek(byte, 1) == 1;
}

void skipByte(QIODevice& device) {
  char ignored;
  device.getChar(&ignored);
}

// After a field: the comma, or the line end (CR LF, CR or LF), is consumed.
void consumeDelimiter(QIODevice& device) {
  char c;
  if (!peekByte(device, &c)) return;
  if (c == ',') {
    skipByte(device);
  } else if (c == '\r') {
    skipByte(device);
    if (peekByte(device, &c) && c == '\n') skipByte(device);
  } else if (c == '\n') {
    skipByte(device);
  }
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

QByteArray writeForm(const Variant& value) {
  switch (value.type()) {
    case Variant::Type::Empty:
      return {};
    case Variant::Type::Integer:
    case Variant::Type::Long:
    case Variant::Type::Single:
    case Variant::Type::Double:
      return value.toText().toLatin1();
    case Variant::Type::Boolean:
      return value.toDouble() != 0 ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#");
    case Variant::Type::String:
      return '"' + encodeCp1255(value.toText()) + '"';
  }
  return {};
}

Variant unquotedValue(const QByteArray& raw) {
  QByteArray field = raw;
  while (!field.isEmpty() && isBlank(field.back())) field.chop(1);
  while (!field.isEmpty() && isBlank(field.front())) field.remove(0, 1);
  if (field.isEmpty()) return {};
  if (field.compare("#TRUE#", Qt::CaseInsensitive) == 0) return Variant(true);
  if (field.compare("#FALSE#", Qt::CaseInsensitive) == 0) return Variant(false);
  QString text = decodeCp1255(field);
  double number;
  if (!parseNumber(text, &number)) return Variant(text);
  if (number == std::floor(number)) {
    if (number >= -32768 && number <= 32767) return Variant(int16_t(number));
    if (number >= -2147483648.0 && number <= 2147483647.0) return Variant(int32_t(number));
  }
  return Variant(number);
}

int openFlags(QIODevice::OpenMode mode) {
  int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  if (mode.testFlag(QIODevice::ReadOnly) && mode.testFlag(QIODevice::WriteOnly))
    flags |= O_RDWR | O_CREAT;
  else if (mode.testFlag(QIODevice::WriteOnly))
    flags |= O_WRONLY | O_CREAT;
  else
    flags |= O_RDONLY;
  if (mode.testFlag(QIODevice::Truncate)) flags |= O_TRUNC;
  if (mode.testFlag(QIODevice::Append)) flags |= O_APPEND;
  return flags;
}

bool refuseNonRegular(mode_t type) {
  if (S_ISREG(type)) return false;
  errno = S_ISDIR(type) ? EISDIR : EINVAL;
  return true;
}

// Opens `path`, looked at a moment ago and found a regular file or nothing, and refuses what
// the open reached if the name was given to something else in between. The file keeps
// O_NONBLOCK, which changes nothing for a regular file.
bool openLookedAt(QFile& file, const QByteArray& path, QIODevice::OpenMode mode) {
  const int fd = ::open(path.constData(), openFlags(mode), 0666);
  if (fd < 0) return false;
  struct stat opened;
  if (::fstat(fd, &opened) != 0 || refuseNonRegular(opened.st_mode) ||
      !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
    const int why = errno;
    ::close(fd);
    errno = why;
    return false;
  }
  return true;
}

}  // namespace

bool openRegularFile(QFile& file, QIODevice::OpenMode mode) {
  const QByteArray path = QFile::encodeName(file.fileName());
  // Looked at first, so that nothing but a regular file is ever opened.
  struct stat entry;
  if (::stat(path.constData(), &entry) == 0 && refuseNonRegular(entry.st_mode)) return false;
  return openLookedAt(file, path, mode);
}

// What look-ups keep from statement to statement: the paths already taken apart (which
// depend on nothing but the path and the current folder), and the folders' listings.
struct FileSystem::LookUps {
  // A program that names ever new files does not make it grow without bound.
  static constexpr qsizetype kSpelledPathsKept = 512;
  QHash<QString, SpelledPath> spelled;
  FolderListings folders;
};

FileSystem::FileSystem(QString root)
    : root_(QDir::cleanPath(root)), currentFolder_("C:\\"), lookUps_(std::make_unique<LookUps>()) {
  // Drive C is always there, as on the machine the programs were written for.
  QString driveC = nativePath(QStringLiteral("C:\\"));
  if (!QFileInfo(driveC).isDir()) QDir().mkpath(driveC);
}

FileSystem::~FileSystem() {
  CloseAll();
}

QString FileSystem::defaultRoot() {
  QString fromEnvironment = qEnvironmentVariable("DORALUNE_ROOT");
  if (fromEnvironment.isEmpty())
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/doralune");
  // The programs this one starts run in their own folders: a relative root would lead them
  // elsewhere, so it is made absolute here, once, and handed on so.
  if (QDir::isRelativePath(fromEnvironment)) {
    fromEnvironment = QDir::currentPath() + u'/' + fromEnvironment;
    qputenv("DORALUNE_ROOT", QFile::encodeName(fromEnvironment));
  }
  return fromEnvironment;
}

FileSystem::Resolved FileSystem::resolve(const QString& path) const {
  Resolved result;
  if (path.isEmpty()) return result;
  if (path.startsWith(u'/')) {
    result.native = path;
    result.type = typeOf(QFile::encodeName(path));
    return result;
  }
  QHash<QString, SpelledPath>& spelledPaths = lookUps_->spelled;
  auto known = spelledPaths.constFind(path);
  if (known == spelledPaths.constEnd()) {
    if (spelledPaths.size() >= LookUps::kSpelledPathsKept) spelledPaths.clear();
    known =
        spelledPaths.insert(path, spell(root_, parseWindowsPath(path, currentOf(currentFolder_))));
  }
  const SpelledPath& spelled = *known;
  result.badName = spelled.badName;
  // A path spelled as on disk matches itself name by name: one look-up for all of it, which
  // also tells what it names.
  result.type = typeOf(spelled.encoded);
  if (result.type) {
    result.native = spelled.native;
    return result;
  }
  FolderListings& folders = lookUps_->folders;
  // Only the last name spelled otherwise, as a state file's: its folder alone is looked at.
  if (!spelled.folder.isEmpty() && ::access(spelled.folderEncoded.constData(), F_OK) == 0) {
    result.native =
        spelled.folder + u'/' + blindMatch(folders, spelled.folder, spelled.windows.parts.last());
  } else {
    result.native = root_ + u'/' + matchEntry(folders, root_, QString(spelled.windows.drive));
    for (const QString& part : spelled.windows.parts)
      result.native += u'/' + matchEntry(folders, result.native, part);
  }
  result.type = typeOf(QFile::encodeName(result.native));
  return result;
}

QString FileSystem::nativePath(const QString& path) const {
  return resolve(path).native;
}

void FileSystem::setCurrentFolder(const QString& windowsPath) {
  WindowsPath folder = parseWindowsPath(windowsPath, currentOf(currentFolder_));
  QString text = QString(folder.drive.toUpper()) + QStringLiteral(":\\") + folder.parts.join(u'\\');
  currentFolder_ = text;
  lookUps_->spelled.clear();  // relative paths now name other files
}

int FileSystem::FreeFile() const {
  for (int number = 1; number <= kHighestFreeFile; ++number)
    if (!channels_.count(number)) return number;
  raise(Err::TooManyFiles);
}

FileSystem::Channel& FileSystem::channel(int number) const {
  auto found = channels_.find(number);
  if (found == channels_.end()) raise(Err::BadFileNameOrNumber);
  return *found->second;
}

void FileSystem::Open(const QString& path, OpenMode mode, int number) {
  if (number < 1 || number > kHighestFileNumber) raise(Err::BadFileNameOrNumber);
  if (channels_.count(number)) raise(Err::FileAlreadyOpen);
  if (path.isEmpty()) raise(Err::PathFileAccess);
  Resolved resolved = resolve(path);
  if (resolved.badName) raise(Err::BadFileNameOrNumber);

  const bool exists = resolved.type != 0;
  // What exists has its folder: the folder is looked at only for a new file.
  if (!exists && !QFileInfo(QFileInfo(resolved.native).absolutePath()).isDir())
    raise(Err::PathNotFound);
  // The look-up saw what the name is: a folder, a pipe or a device is never opened.
  if (exists && !S_ISREG(resolved.type)) raise(Err::PathFileAccess);
  if (mode == OpenMode::Input && !exists) raise(Err::FileNotFound);

  if (!channels_.empty()) {
    if (const std::optional<FileId> id = fileIdOf(resolved.native))
      for (const auto& [other, open] : channels_)
        if (fileIdOf(*open->file) == id &&
            (mode == OpenMode::Output || open->mode == OpenMode::Output))
          raise(Err::FileAlreadyOpen);
  }

  auto file = std::make_unique<QFile>(resolved.native);
  const QByteArray native = QFile::encodeName(resolved.native);
  bool opened = false;
  switch (mode) {
    case OpenMode::Input:
      opened = openLookedAt(*file, native, QIODevice::ReadOnly);
      break;
    case OpenMode::Output:
      // Written over and cut to length on closing: truncating a file that was just
      // written makes the file system wait for that write, once a second for a counter.
      opened = openLookedAt(*file, native, QIODevice::ReadWrite) ||
               openLookedAt(*file, native, QIODevice::WriteOnly | QIODevice::Truncate);
      break;
    case OpenMode::Binary:
      opened = openLookedAt(*file, native, QIODevice::ReadWrite) ||
               (exists && openLookedAt(*file, native, QIODevice::ReadOnly));
      break;
  }
  if (!opened) raise(Err::PathFileAccess);
  auto entry = std::make_unique<Channel>();
  entry->file = std::move(file);
  entry->mode = mode;
  channels_[number] = std::move(entry);
}

void FileSystem::Close(int number) {
  auto found = channels_.find(number);
  if (found == channels_.end()) return;
  std::unique_ptr<Channel> closing = std::move(found->second);
  channels_.erase(found);
  // Cut only a file that was longer than what was written: a cut costs the file system a
  // write of its own, every second for a counter that keeps its length.
  if (closing->mode == OpenMode::Output && closing->file->size() > closing->file->pos())
    closing->file->resize(closing->file->pos());
  closing->file->close();
}

void FileSystem::CloseAll() {
  while (!channels_.empty()) Close(channels_.begin()->first);
}

void FileSystem::Write(int number, const Variant& value) {
  Channel& open = channel(number);
  if (open.mode != OpenMode::Output) raise(Err::BadFileMode);
  writeAll(*open.file, writeForm(value) + QByteArrayLiteral("\r\n"));
}

Variant FileSystem::Input(int number) {
  Channel& open = channel(number);
  if (open.mode == OpenMode::Output) raise(Err::BadFileMode);
  QFile& file = *open.file;
  char c;
  if (!peekByte(file, &c)) raise(Err::InputPastEndOfFile);
  while (peekByte(file, &c) && isBlank(c)) skipByte(file);
  if (!peekByte(file, &c)) return {};

  if (c == '"') {
    skipByte(file);
    QByteArray text;
    while (file.getChar(&c) && c != '"') text.append(c);
    // Whatever stands between the closing quote and the next delimiter is dropped.
    while (peekByte(file, &c) && c != ',' && c != '\r' && c != '\n') skipByte(file);
    consumeDelimiter(file);
    return Variant(decodeCp1255(text));
  }

  QByteArray raw;
  while (peekByte(file, &c) && c != ',' && c != '\r' && c != '\n') {
    raw.append(c);
    skipByte(file);
  }
  consumeDelimiter(file);
  return unquotedValue(raw);
}

bool FileSystem::Eof(int number) const {
  return channel(number).file->atEnd();
}

void FileSystem::Put(int number, qint64 position, const QByteArray& bytes) {
  Channel& open = channel(number);
  if (open.mode != OpenMode::Binary) raise(Err::BadFileMode);
  if (position < 1) raise(Err::BadRecordNumber);
  QFile& file = *open.file;
  if (!file.isWritable()) raise(Err::PathFileAccess);
  errno = 0;
  if (position - 1 > file.size() && !file.resize(position - 1)) raiseWriteFailure(errno);
  if (!file.seek(position - 1)) raiseWriteFailure(errno);
  writeAll(file, bytes);
}

void FileSystem::Put(int number, const QByteArray& bytes) {
  Channel& open = channel(number);
  if (open.mode != OpenMode::Binary) raise(Err::BadFileMode);
  Put(number, open.file->pos() + 1, bytes);
}

QByteArray FileSystem::Get(int number, qint64 position, qint64 count) {
  Channel& open = channel(number);
  if (open.mode != OpenMode::Binary) raise(Err::BadFileMode);
  if (position < 1) raise(Err::BadRecordNumber);
  QFile& file = *open.file;
  if (position - 1 >= file.size() || count <= 0) {
    file.seek(std::min(position - 1, file.size()));
    return {};
  }
  if (!file.seek(position - 1)) raise(Err::DeviceIO);
  return file.read(count);
}

qint64 FileSystem::FileLen(const QString& path) const {
  if (path.isEmpty()) raise(Err::FileNotFound);
  Resolved resolved = resolve(path);
  if (resolved.badName) raise(Err::BadFileNameOrNumber);
  QFileInfo info(resolved.native);
  if (!info.isFile()) raise(Err::FileNotFound);
  return info.size();
}

void FileSystem::Kill(const QString& path) {
  if (path.isEmpty()) raise(Err::FileNotFound);
  Resolved resolved = resolve(path);
  if (resolved.badName) raise(Err::BadFileNameOrNumber);
  QFileInfo info(resolved.native);
  if (!info.isFile()) raise(Err::FileNotFound);
  const std::optional<FileId> id = fileIdOf(resolved.native);
  for (const auto& [number, open] : channels_)
    if (id && fileIdOf(*open->file) == id) raise(Err::PathFileAccess);
  if (!QFile::remove(resolved.native)) raise(Err::PathFileAccess);
}

QString FileSystem::Dir(const QString& path) const {
  if (path.isEmpty()) return {};
  Resolved resolved = resolve(path);
  if (resolved.badName) return {};
  QFileInfo info(resolved.native);
  return info.isFile() ? info.fileName() : QString();
}

}  // namespace rt
