#include "common/site.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/runtime/filesystem.h"
#include "platform/runtime/services.h"

namespace common::site {

namespace {

const QString kHostName = QStringLiteral(
    R"((?:[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*)");
const QString kPort =
    QStringLiteral(R"((?:6553[0-5]|655[0-2]\d|65[0-4]\d\d|6[0-4]\d{3}|[1-5]\d{4}|[1-9]\d{0,3}))");

bool matchesWhole(const QString& pattern, const QString& value) {
  return QRegularExpression(QStringLiteral("\\A(?:") + pattern + QStringLiteral(")\\z"))
      .match(value)
      .hasMatch();
}

bool isHost(const QString& value) {
  return matchesWhole(kHostName + QStringLiteral("(?::") + kPort + QStringLiteral(")?"), value);
}
bool isHostAndPort(const QString& value) {
  return matchesWhole(kHostName + QStringLiteral(":") + kPort, value);
}
bool isMailbox(const QString& value) {
  return matchesWhole(QStringLiteral(R"([A-Za-z0-9!#$%&'*+/=?^_`{|}~.-]+@)") + kHostName, value);
}
bool isHttpUrl(const QString& value) {
  QUrl url(value, QUrl::StrictMode);
  return url.isValid() && url.scheme() == QLatin1String("http") && isHost(url.authority());
}

struct Key {
  const char* name;
  QString Settings::*field;
  bool (*valid)(const QString&);
  const char* needs;
};

const Key kKeys[] = {
    {"webHost", &Settings::webHost, isHost, "a host"},
    {"supportHost", &Settings::supportHost, isHost, "a host"},
    {"onlineHost", &Settings::onlineHost, isHost, "a host"},
    {"supportMailbox", &Settings::supportMailbox, isMailbox, "a mailbox"},
    {"mailRelay", &Settings::mailRelay, isHostAndPort, "host:port"},
    {"mailSender", &Settings::mailSender, isMailbox, "a mailbox"},
    {"downloaderUrl", &Settings::downloaderUrl, isHttpUrl, "an http:// address"},
};

void refuse(const QString& path, const QString& why) {
  std::fprintf(stderr, "doralune: %s: %s\n", qPrintable(QDir::toNativeSeparators(path)),
               qPrintable(why));
}

// Why the site file cannot be read, from the error its open gave.
QString unreadable(int error) {
  if (error == EISDIR) return QStringLiteral("a folder, not a file");
  if (error == EINVAL) return QStringLiteral("not a regular file");
  return QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

Settings load(const QString& path) {
  Settings settings;
  QFile file(path);
  if (!rt::openRegularFile(file, QIODevice::ReadOnly)) {
    const int error = errno;
    // No file at all is the usual case; a link that leads nowhere is a bad file.
    if (error == ENOENT && !QFileInfo(path).isSymLink()) return settings;
    refuse(path, unreadable(error) + QStringLiteral("; every setting keeps its default"));
    return settings;
  }
  QByteArray text = file.readAll();
  if (text.trimmed().isEmpty()) return settings;
  QJsonDocument document = QJsonDocument::fromJson(text);
  if (!document.isObject()) {
    refuse(path, QStringLiteral("not a JSON object; every setting keeps its default"));
    return settings;
  }
  QJsonObject object = document.object();
  for (const Key& key : kKeys) {
    QJsonValue value = object.value(QLatin1String(key.name));
    if (value.isUndefined()) continue;
    QString text = value.toString();
    if (value.isString() && key.valid(text)) {
      settings.*key.field = text;
    } else {
      refuse(path,
             QStringLiteral("%1 must be %2; using %3")
                 .arg(QLatin1String(key.name), QLatin1String(key.needs), settings.*key.field));
    }
  }
  return settings;
}

const Settings& current() {
  static std::optional<Settings> settings;
  static QString readFor;
  QString root = rt::files().root();
  if (!settings || readFor != root) {
    settings = load(QDir(root).filePath(QStringLiteral("site.json")));
    readFor = root;
  }
  return *settings;
}

QString webHost() {
  return current().webHost;
}
QString supportHost() {
  return current().supportHost;
}
QString onlineHost() {
  return current().onlineHost;
}
QString supportMailbox() {
  return current().supportMailbox;
}
QString mailRelay() {
  return current().mailRelay;
}
QString mailSender() {
  return current().mailSender;
}
QString downloaderUrl() {
  return current().downloaderUrl;
}

QString productSite() {
  return QStringLiteral("http://") + webHost() + QStringLiteral("/doralune");
}
QString supportSite() {
  return QStringLiteral("http://") + supportHost();
}
QString onlinePage() {
  return QStringLiteral("http://") + onlineHost() + QStringLiteral("/~doralune/1.html");
}

}  // namespace common::site
