#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace downloader {

// The one GET request the downloader sends. The first form names the URL as typed and the
// host in a Referer line; the relative form names "/" and the file alone, with a Host line.
class RequestBuilder {
 public:
  QString fullUrl;
  QString hostName;
  QString remoteFileName;
  bool relative = false;
  std::optional<qint64> resumeFrom;

  QByteArray bytes() const;
};

// A request target on the wire: letters outside ASCII go as percent-escaped UTF-8.
QByteArray wireTarget(const QString& target);

}  // namespace downloader
