#include "common/state_files.h"

#include "platform/runtime/cp1255.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/services.h"

namespace common {
namespace {

constexpr char16_t kGershayim = 0x05F4;

// Closes the file number when the step between Open and Close fails.
template <class Step>
auto closingOnFailure(rt::FileSystem& files, int number, Step&& step) {
  try {
    return step();
  } catch (...) {
    files.Close(number);
    throw;
  }
}

// The text as it is stored: each U+0022 replaced by U+05F4.
QString stateText(const QString& text) {
  QString stored = text;
  stored.replace(QChar(u'"'), QChar(kGershayim));
  return stored;
}

void writeValue(const QString& path, const rt::Variant& value) {
  rt::FileSystem& files = rt::files();
  int number = files.FreeFile();
  files.Open(path, rt::FileSystem::OpenMode::Output, number);
  closingOnFailure(files, number, [&] { files.Write(number, value); });
  files.Close(number);
}

}  // namespace

bool FileExists(const QString& fname) {
  bool exists = false;
  int number = 0;
  try {
    rt::FileSystem& files = rt::files();
    number = files.FreeFile();
    files.Open(fname, rt::FileSystem::OpenMode::Input, number);
    exists = true;
  } catch (const rt::RuntimeError&) {
  }
  try {
    if (number) rt::files().Close(number);
  } catch (const rt::RuntimeError&) {
  }
  return exists;
}

void WriteStateValue(const QString& path, const rt::Variant& value) {
  writeValue(path, value.isText() ? rt::Variant(stateText(value.toText())) : value);
}

rt::Variant ReadStateValue(const QString& path) {
  rt::FileSystem& files = rt::files();
  int number = files.FreeFile();
  files.Open(path, rt::FileSystem::OpenMode::Input, number);
  rt::Variant value = closingOnFailure(files, number, [&] { return files.Input(number); });
  files.Close(number);
  return value;
}

void WriteCommandLine(const QString& path, const QString& commandLine) {
  writeValue(path, rt::Variant(commandLine));
}

rt::Variant ReadCommandLine(const QString& path) {
  rt::Variant field = ReadStateValue(path);
  if (!field.isText()) return field;
  rt::FileSystem& files = rt::files();
  int number = files.FreeFile();
  files.Open(path, rt::FileSystem::OpenMode::Binary, number);
  QByteArray stored =
      closingOnFailure(files, number, [&] { return files.Get(number, 1, files.FileLen(path)); });
  files.Close(number);
  // The field is quoted when its first character that is no blank is the quote.
  qsizetype open = 0;
  while (open < stored.size() && (stored[open] == ' ' || stored[open] == '\t')) ++open;
  qsizetype close = stored.lastIndexOf('"');
  if (open >= stored.size() || stored[open] != '"' || close <= open) return field;
  return rt::Variant(rt::decodeCp1255(stored.mid(open + 1, close - open - 1)));
}

QString dataFile(DataFileName file) {
  return QStringLiteral("C:\\doralune\\") + QLatin1String(file.spelling);
}

}  // namespace common
