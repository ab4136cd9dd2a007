#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace support {

// A web server of the machine's own (nginx or lighttpd) run in the foreground on port 80 of a
// loopback address, from a configuration in a temporary folder, serving one folder and
// logging every request as "request line|Range|status". Stopped by its process id.
class LocalWebServer {
 public:
  enum class Kind { Nginx, Lighttpd };
  struct Options {
    Kind kind = Kind::Nginx;
    QString address = QStringLiteral("127.0.0.2");
    QString documentRoot;
    bool ranges = true;          // false: byte ranges are ignored and the whole file is sent
    int kilobytesPerSecond = 0;  // a connection's rate; 0: as fast as it goes
    bool cgiScripts = false;     // lighttpd only: files ending in .cgi run as CGI scripts
  };

  LocalWebServer() = default;
  ~LocalWebServer();
  LocalWebServer(const LocalWebServer&) = delete;
  LocalWebServer& operator=(const LocalWebServer&) = delete;

  // False, with the reason in error(), when the port is taken or the server did not come up.
  bool start(const Options& options);
  void stop();
  const QString& error() const { return error_; }
  // The access log's lines; waits until it holds at least `atLeast` of them.
  QStringList accessLog(int atLeast = 0) const;

 private:
  QString writeNginxConfig(const Options& options);
  QString writeLighttpdConfig(const Options& options);

  QTemporaryDir folder_;
  QProcess process_;
  QString error_;
};

}  // namespace support
