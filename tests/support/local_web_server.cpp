#include "tests/support/local_web_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace support {

namespace {

constexpr quint16 kPort = 80;
constexpr int kStartUpMs = 10000;

bool writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(content) == content.size();
}

bool answers(const QString& address) {
  QTcpSocket probe;
  probe.connectToHost(address, kPort);
  return probe.waitForConnected(200);
}

}  // namespace

LocalWebServer::~LocalWebServer() {
  stop();
}

QString LocalWebServer::writeNginxConfig(const Options& options) {
  const QString dir = folder_.path();
  const QString config = dir + "/nginx.conf";
  QByteArray text = "daemon off;\nuser root;\nworker_processes 1;\n";
  text += "pid " + (dir + "/nginx.pid").toUtf8() + ";\n";
  text += "error_log " + (dir + "/error.log").toUtf8() + ";\n";
  text += "events { worker_connections 64; }\nhttp {\n";
  text += "  log_format probe '$request|$http_range|$status';\n";
  text += "  access_log " + (dir + "/access.log").toUtf8() + " probe;\n";
  for (const char* kind : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
    text += QByteArray("  ") + kind + "_temp_path " + (dir + "/tmp-" + kind).toUtf8() + ";\n";
  text += "  sendfile on;\n  default_type application/octet-stream;\n";
  text += "  server {\n    listen " + options.address.toUtf8() + ":80;\n";
  text += "    root " + options.documentRoot.toUtf8() + ";\n";
  if (!options.ranges) text += "    max_ranges 0;\n";
  if (options.kilobytesPerSecond > 0)
    text += "    limit_rate " + QByteArray::number(options.kilobytesPerSecond) + "k;\n";
  text += "  }\n}\n";
  if (!writeFile(config, text)) return {};
  process_.setProgram("/usr/sbin/nginx");
  process_.setArguments({"-p", dir, "-c", config, "-e", dir + "/error.log"});
  return config;
}

QString LocalWebServer::writeLighttpdConfig(const Options& options) {
  const QString dir = folder_.path();
  const QString config = dir + "/lighttpd.conf";
  QByteArray text;
  text += "server.document-root = \"" + options.documentRoot.toUtf8() + "\"\n";
  text += "server.bind = \"" + options.address.toUtf8() + "\"\nserver.port = 80\n";
  text += "server.pid-file = \"" + (dir + "/lighttpd.pid").toUtf8() + "\"\n";
  text += "server.errorlog = \"" + (dir + "/error.log").toUtf8() + "\"\n";
  text += options.cgiScripts ? "server.modules = (\"mod_accesslog\", \"mod_cgi\")\n"
                             : "server.modules = (\"mod_accesslog\")\n";
  if (options.cgiScripts) text += "cgi.assign = (\".cgi\" => \"/bin/sh\")\n";
  text += "accesslog.filename = \"" + (dir + "/access.log").toUtf8() + "\"\n";
  text += "accesslog.format = \"%r|%{Range}i|%s\"\n";
  if (options.ranges)
    text += "server.feature-flags = (\"http10.range\" => \"enable\")\n";
  else
    text += "server.range-requests = \"disable\"\n";
  if (options.kilobytesPerSecond > 0)
    text +=
        "connection.kbytes-per-second = " + QByteArray::number(options.kilobytesPerSecond) + "\n";
  if (!writeFile(config, text)) return {};
  process_.setProgram("/usr/sbin/lighttpd");
  process_.setArguments({"-D", "-f", config});
  return config;
}

bool LocalWebServer::start(const Options& options) {
  {
    QTcpServer probe;
    if (!probe.listen(QHostAddress(options.address), kPort)) {
      error_ =
          "port 80 of " + options.address + " is taken or cannot be bound: " + probe.errorString();
      return false;
    }
  }
  const QString config =
      options.kind == Kind::Nginx ? writeNginxConfig(options) : writeLighttpdConfig(options);
  if (config.isEmpty()) {
    error_ = "cannot write the server's configuration in " + folder_.path();
    return false;
  }
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start();
  if (!process_.waitForStarted(kStartUpMs)) {
    error_ = process_.program() + " did not start: " + process_.errorString();
    return false;
  }
  const QDeadlineTimer deadline(kStartUpMs);
  while (!answers(options.address)) {
    if (process_.state() != QProcess::Running || deadline.hasExpired()) {
      process_.waitForFinished(100);
      error_ = process_.program() + " did not come up on " + options.address +
               ":80: " + QString::fromUtf8(process_.readAll());
      stop();
      return false;
    }
    QThread::msleep(20);
  }
  return true;
}

void LocalWebServer::stop() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

QStringList LocalWebServer::accessLog(int atLeast) const {
  const QDeadlineTimer deadline(5000);
  QStringList lines;
  do {
    QFile file(folder_.path() + "/access.log");
    lines.clear();
    if (file.open(QIODevice::ReadOnly))
      lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    if (lines.size() >= atLeast) break;
    QThread::msleep(20);
  } while (!deadline.hasExpired());
  return lines;
}

}  // namespace support
