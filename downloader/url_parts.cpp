#include "downloader/url_parts.h"

#include <QRegularExpression>

namespace downloader {

void splitUrl(const QString& url, UrlParts& parts) {
  if (url.isEmpty()) return;
  parts.fullUrl = url;
  QString rest = url;
  const qsizetype scheme = rest.indexOf(QStringLiteral("://"));
  if (scheme >= 0) rest = rest.mid(scheme + 3);
  const qsizetype firstSlash = rest.indexOf(u'/');
  if (firstSlash < 0) {
    parts.hostName = rest;
    parts.remoteFileName.clear();
    return;
  }
  parts.remoteFileName = rest.mid(rest.lastIndexOf(u'/') + 1);
  parts.hostName = rest.left(firstSlash);
}

bool isRequestableUrl(const QString& url) {
  for (QChar c : url)
    if (c.unicode() <= 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control ||
        c.isSpace())
      return false;
  return true;
}

QString proposedFileName(const QString& remoteFileName) {
  if (remoteFileName == u"." || remoteFileName == u"..") return {};
  // Format characters (the direction overrides among them) can make a name read as another.
  static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\p{Cc}\\p{Cf}]"));
  return QString(remoteFileName).replace(unsafe, QStringLiteral("_"));
}

}  // namespace downloader
