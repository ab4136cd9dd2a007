#include "downloader/http_response.h"

#include <QRegularExpression>

namespace downloader {
namespace {

const QByteArray kHeaderEnd = QByteArrayLiteral("\r\n\r\n");

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

QByteArray trimmedBlanks(QByteArray text) {
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && isBlank(text[start])) ++start;
  while (end > start && isBlank(text[end - 1])) --end;
  return text.mid(start, end - start);
}

QByteArray firstLine(const QByteArray& header) {
  const qsizetype end = header.indexOf("\r\n");
  return end < 0 ? header : header.left(end);
}

}  // namespace

QList<QByteArray> headerValues(const QByteArray& header, const QByteArray& key) {
  QList<QByteArray> values;
  qsizetype lineStart = 0;
  while (lineStart <= header.size()) {
    qsizetype lineEnd = header.indexOf("\r\n", lineStart);
    if (lineEnd < 0) lineEnd = header.size();
    const QByteArray line = header.mid(lineStart, lineEnd - lineStart);
    if (line.size() >= key.size() && line.left(key.size()).compare(key, Qt::CaseInsensitive) == 0)
      values.append(trimmedBlanks(line.mid(key.size())));
    lineStart = lineEnd + 2;
  }
  return values;
}

std::optional<QByteArray> headerValue(const QByteArray& header, const QByteArray& key) {
  const QList<QByteArray> values = headerValues(header, key);
  if (values.isEmpty()) return std::nullopt;
  return values.first();
}

std::optional<qint64> byteCount(const std::optional<QByteArray>& text) {
  if (!text || text->isEmpty() || text->size() > 18) return std::nullopt;
  for (char c : *text)
    if (c < '0' || c > '9') return std::nullopt;
  return text->toLongLong();
}

ResponseReader::ResponseReader(std::optional<qint64> resumeOffset) : resumeOffset_(resumeOffset) {}

QString ResponseReader::statusLine() const {
  return QString::fromLatin1(firstLine(header_));
}

ResponseReader::Step ResponseReader::feed(const QByteArray& chunk) {
  if (abandoned_) return {Outcome::Abandoned, {}};
  if (headerTaken_) return {Outcome::Body, chunk};

  // The blank line may straddle the previous chunk's end.
  const qsizetype searchFrom = std::max<qsizetype>(0, gathered_.size() - 3);
  gathered_ += chunk;
  const qsizetype end = gathered_.indexOf(kHeaderEnd, searchFrom);
  // Once the limit is gathered without a blank line, none can end within it any more.
  if (end < 0) {
    if (gathered_.size() >= kMaxHeaderBytes) {
      abandoned_ = true;
      return {Outcome::Malformed, {}};
    }
    return {Outcome::NeedMore, {}};
  }
  if (end + kHeaderEnd.size() > kMaxHeaderBytes) {
    abandoned_ = true;
    return {Outcome::Malformed, {}};
  }
  header_ = gathered_.left(end);
  QByteArray body = gathered_.mid(end + kHeaderEnd.size());
  gathered_.clear();
  headerTaken_ = true;
  const Outcome outcome = judge();
  if (outcome != Outcome::Body) {
    abandoned_ = true;
    return {outcome, {}};
  }
  return {Outcome::Body, body};
}

ResponseReader::Outcome ResponseReader::judge() {
  static const QRegularExpression status(QStringLiteral("^HTTP/1\\.\\d ([0-9]{3})(?: .*)?$"));
  const QRegularExpressionMatch match = status.match(QString::fromLatin1(firstLine(header_)));
  if (!match.hasMatch()) return Outcome::Malformed;
  const int statusCode = match.captured(1).toInt();

  const QList<QByteArray> lengths = headerValues(header_, "Content-Length:");
  const std::optional<qint64> length = byteCount(lengths.value(0));
  // Lengths that differ leave the body's end unknown (RFC 9112, 6.3).
  for (const QByteArray& other : lengths)
    if (byteCount(other) != length) return Outcome::Malformed;
  if (resumeOffset_) {
    if (statusCode != 206) return Outcome::ResumeRefused;
    const std::optional<QByteArray> range = headerValue(header_, "Content-Range:");
    const QByteArray expected = "bytes " + QByteArray::number(*resumeOffset_) + '-';
    if (!range || !range->startsWith(expected)) return Outcome::ResumeRefused;
    if (length) {
      expectedSize_ = *resumeOffset_ + *length;
    } else {
      const qsizetype slash = range->indexOf('/');
      expectedSize_ = byteCount(slash < 0 ? QByteArray() : range->mid(slash + 1)).value_or(0);
    }
    return Outcome::Body;
  }
  if (statusCode == 404) return Outcome::NotFound;
  if (statusCode != 200) return Outcome::Unexpected;
  expectedSize_ = length.value_or(0);
  return Outcome::Body;
}

}  // namespace downloader
