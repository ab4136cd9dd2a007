#include "platform/runtime/runtime_error.h"

namespace rt {

QString errorDescription(Err number) {
  switch (number) {
    case Err::InvalidCall:
      return QStringLiteral("Invalid procedure call or argument");
    case Err::Overflow:
      return QStringLiteral("Overflow");
    case Err::DivisionByZero:
      return QStringLiteral("Division by zero");
    case Err::TypeMismatch:
      return QStringLiteral("Type mismatch");
    case Err::BadFileNameOrNumber:
      return QStringLiteral("Bad file name or number");
    case Err::FileNotFound:
      return QStringLiteral("File not found");
    case Err::BadFileMode:
      return QStringLiteral("Bad file mode");
    case Err::FileAlreadyOpen:
      return QStringLiteral("File already open");
    case Err::DeviceIO:
      return QStringLiteral("Device I/O error");
    case Err::DiskFull:
      return QStringLiteral("Disk full");
    case Err::InputPastEndOfFile:
      return QStringLiteral("Input past end of file");
    case Err::BadRecordNumber:
      return QStringLiteral("Bad record number");
    case Err::TooManyFiles:
      return QStringLiteral("Too many files");
    case Err::BadFileName:
      return QStringLiteral("Bad file name");
    case Err::PermissionDenied:
      return QStringLiteral("Permission denied");
    case Err::PathFileAccess:
      return QStringLiteral("Path/File access error");
    case Err::PathNotFound:
      return QStringLiteral("Path not found");
  }
  return QStringLiteral("Application-defined or object-defined error");
}

RuntimeError::RuntimeError(Err number, QString description)
    : number_(number),
      description_(description.isEmpty() ? errorDescription(number) : std::move(description)),
      what_(QStringLiteral("Run-time error '%1': %2")
                .arg(static_cast<int>(number))
                .arg(description_)
                .toStdString()) {}

void raise(Err number) {
  throw RuntimeError(number);
}

QString errorReport(const RuntimeError& error) {
  return QStringLiteral("Run-time error '%1':\n\n%2")
      .arg(static_cast<int>(error.number()))
      .arg(error.description());
}

}  // namespace rt
