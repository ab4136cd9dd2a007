#pragma once

#include <QString>
#include <exception>
#include <optional>
#include <string>

namespace rt {

// Error numbers of the forms runtime, as programs and users know them.
enum class Err : int {
  InvalidCall = 5,
  Overflow = 6,
  DivisionByZero = 11,
  TypeMismatch = 13,
  BadFileNameOrNumber = 52,
  FileNotFound = 53,
  BadFileMode = 54,
  FileAlreadyOpen = 55,
  DeviceIO = 57,
  DiskFull = 61,
  InputPastEndOfFile = 62,
  BadRecordNumber = 63,
  BadFileName = 64,
  TooManyFiles = 67,
  PermissionDenied = 70,
  PathFileAccess = 75,
  PathNotFound = 76,
};

QString errorDescription(Err number);

// A failing statement. Handlers either skip it (ResumeNext) or let it reach the
// event dispatcher, which reports it and ends the program.
class RuntimeError : public std::exception {
 public:
  explicit RuntimeError(Err number, QString description = {});
  Err number() const { return number_; }
  const QString& description() const { return description_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  Err number_;
  QString description_;
  std::string what_;
};

[[noreturn]] void raise(Err number);

// The runtime's report of an error, as its message box words it.
QString errorReport(const RuntimeError& error);

// "On Error Resume Next" for one handler: each statement runs through this object;
// a failing statement is skipped and the handler goes on with the next one.
class ResumeNext {
 public:
  template <class Step>
  void operator()(Step&& step) {
    try {
      step();
    } catch (const RuntimeError& error) {
      lastError_ = error.number();
      if (!firstError_) firstError_ = error;
    }
  }
  // 0 when no statement has failed yet.
  int lastError() const { return static_cast<int>(lastError_); }
  // The first statement's failure, for a handler that reports it once at its end.
  const std::optional<RuntimeError>& firstError() const { return firstError_; }

 private:
  Err lastError_{};
  std::optional<RuntimeError> firstError_;
};

}  // namespace rt
