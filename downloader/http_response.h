#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace downloader {

// The values of the header lines named `key` (with its colon), in order: the name matched
// case-blind at a line start, blanks around each value dropped.
QList<QByteArray> headerValues(const QByteArray& header, const QByteArray& key);

// The value of the first header line named `key`; nullopt when no line has that name.
std::optional<QByteArray> headerValue(const QByteArray& header, const QByteArray& key);

// A byte count written as decimal digits only; nullopt for anything else.
std::optional<qint64> byteCount(const std::optional<QByteArray>& text);

// Reads one HTTP/1.x response as its chunks arrive: gathers the header up to the first
// blank line, judges the status and the range, then passes every later byte on as body.
class ResponseReader {
 public:
  enum class Outcome {
    NeedMore,       // the header is not complete yet
    Body,           // accepted: `body` goes into the file
    ResumeRefused,  // a range was asked for and not given from the right offset
    NotFound,       // 404
    Unexpected,     // any other status
    Malformed,      // no status line, lengths that differ, or a header too long
    Abandoned,      // the request was given up; nothing more is taken
  };
  struct Step {
    Outcome outcome;
    QByteArray body;
  };

  // The header with its blank line, however the chunks split it.
  static constexpr qsizetype kMaxHeaderBytes = 64 * 1024;

  // `resumeOffset`: the first byte asked for with a range, or nullopt for the whole file.
  explicit ResponseReader(std::optional<qint64> resumeOffset = {});

  Step feed(const QByteArray& chunk);
  // No later chunk is taken: a request that failed is dead.
  void abandon() { abandoned_ = true; }

  bool headerTaken() const { return headerTaken_; }
  // Everything before the blank line.
  const QByteArray& header() const { return header_; }
  QString statusLine() const;
  // The size of the whole file, 0 when the answer does not tell it.
  qint64 expectedSize() const { return expectedSize_; }

 private:
  Outcome judge();

  std::optional<qint64> resumeOffset_;
  QByteArray gathered_;
  QByteArray header_;
  bool headerTaken_ = false;
  bool abandoned_ = false;
  qint64 expectedSize_ = 0;
};

}  // namespace downloader
