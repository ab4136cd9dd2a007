#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <map>
#include <memory>

#include "platform/runtime/variant.h"

class QFile;

namespace rt {

// The drives and files of the machine the programs were written for, and the
// runtime's file statements on them.
//
// Paths. A Windows path `X:\dir\file` (either slash as separator, drive letter in
// any case) maps to `<root>/x/dir/file`. Every component, the drive folder too, is
// matched case-blind against what exists on disk: an exact-case entry wins, else the
// first case-blind match in code-unit order, so `C:\doralune\OnOff` and
// `c:\Doralune\onoff` always name one file. A component that does not exist keeps
// the spelling given. "." and ".." are resolved as Windows does, never above the
// drive. A path without a drive resolves against the current folder. A native
// absolute path (starting with "/", from a file picker) passes through unchanged.
// A folder's names, listed for a case-blind match, are listed again whenever the folder's
// identity or times show that it may have changed since; so are the matches found in them.
// Drive C always exists (its folder is created with the object); other drives exist
// when a folder of their letter exists under the root.
//
// Channels. The statements below behave as the runtime's Open/Close/Write #/
// Input #/Put/Get with file numbers; failures raise RuntimeError with the runtime's
// numbers. Every statement looks at the disk; only folder listings are kept (see above).
class FileSystem {
 public:
  enum class OpenMode { Input, Output, Binary };

  explicit FileSystem(QString root);
  ~FileSystem();  // closes every channel still open
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // DORALUNE_ROOT when set, else the user's generic data folder + "/doralune". A relative
  // DORALUNE_ROOT is made absolute against the current folder and set so for the programs
  // this one starts.
  static QString defaultRoot();

  const QString& root() const { return root_; }

  // The Linux path a program's path names (see above). The empty path gives "".
  QString nativePath(const QString& path) const;

  // CurDir: the current folder as a Windows path, "C:\" at first, no trailing
  // backslash except at a drive's root.
  QString CurDir() const { return currentFolder_; }
  // Sets the current folder (ChDir/ChDrive); a relative path resolves against the
  // present one. The folder need not exist.
  void setCurrentFolder(const QString& windowsPath);

  // Lowest file number from 1 that is not open (error 67 when 1..255 are all open).
  int FreeFile() const;

  // Input: the file must exist (53), its folder too (76). Output: creates, or writes
  // over the file and cuts it to what was written on closing. Binary: read/write without
  // truncating, creating when missing (read only when the file cannot be written). Folder as file,
  // no access: 75. Empty path: 75. A name Windows refuses (<>:"|?* or a control character): 52.
  // File number outside 1..511: 52; already open: 55. A file open for Output cannot be opened
  // again, and a file open at all cannot be opened for Output: 55.
  void Open(const QString& path, OpenMode mode, int number);
  // Closing a number that is not open does nothing.
  void Close(int number);
  void CloseAll();

  // Write #n, value: one value in the write form, then CR LF, in windows-1255.
  // Whole numbers as bare digits; Single/Double as plain decimals; Boolean as
  // #TRUE#/#FALSE#; Empty as nothing; a text in double quotes, unchanged.
  // Output channels only (54); a number not open: 52.
  void Write(int number, const Variant& value);

  // Input #n of one field into a variant (Input and Binary channels). Quoted field:
  // the text up to the next quote (commas, line breaks kept), a text even when it is
  // digits. Unquoted: up to a comma or the line end, outer blanks trimmed; a number
  // when it reads as one (Integer, else Long when whole, else Double), #TRUE#/#FALSE#
  // as Boolean, otherwise the text. An empty field gives Empty. At the end of the
  // file: error 62.
  Variant Input(int number);
  // EOF(n): true when the next Input would find the end of the file.
  bool Eof(int number) const;

  // Put #n, position, bytes: writes at the 1-based position (Binary channels) without
  // truncating; the next Put without a position goes on after the last byte. A
  // position beyond the end pads with zero bytes. Position below 1: error 63.
  void Put(int number, qint64 position, const QByteArray& bytes);
  void Put(int number, const QByteArray& bytes);
  // Get #n, position, count bytes (fewer at the end of the file).
  QByteArray Get(int number, qint64 position, qint64 count);

  // FileLen: bytes in the file; a missing file, a folder or an empty path: 53.
  qint64 FileLen(const QString& path) const;
  // Kill: deletes one file; missing (or a folder): 53; open on a channel or not
  // deletable: 75.
  void Kill(const QString& path);
  // Dir: the file's own name as it is on disk when `path` names an existing file,
  // else "". Folders are not listed; no wildcards. Never fails.
  QString Dir(const QString& path) const;

 private:
  struct Channel;
  struct Resolved;
  struct LookUps;

  Resolved resolve(const QString& path) const;
  Channel& channel(int number) const;

  QString root_;
  QString currentFolder_;
  std::map<int, std::unique_ptr<Channel>> channels_;
  std::unique_ptr<LookUps> lookUps_;  // kept by the look-ups of const statements too
};

// Opens the file's native path only when it names a regular file, or, for writing, nothing
// yet (it is then created): a pipe, a device, a socket or a folder in its place would block
// the open or never end, and is a file that cannot be opened. Never waits. On failure errno
// says why (EISDIR for a folder, EINVAL for any other file that is not a regular one).
bool openRegularFile(QFile& file, QIODevice::OpenMode mode);

}  // namespace rt
