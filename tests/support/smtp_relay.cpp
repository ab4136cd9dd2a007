#include "tests/support/smtp_relay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

namespace support {

namespace {
// aiosmtpd's Maildir handler answers every message with 500 unless these exist.
const QStringList kMaildirFolders = {"cur", "new", "tmp"};

const char kRefusingHandler[] =
    "class Reject:\n"
    "    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):\n"
    "        return '550 5.1.1 No such mailbox here'\n";

// Takes the message and never answers its final dot.
const char kStallingHandler[] =
    "import asyncio\n"
    "class Stall:\n"
    "    async def handle_DATA(self, server, session, envelope):\n"
    "        await asyncio.Event().wait()\n";

constexpr int kStartAttempts = 100;
constexpr int kProbeMs = 100;

}  // namespace

QByteArray SmtpRelay::Received::header(const QByteArray& name) const {
  for (const auto& [key, value] : headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

int SmtpRelay::Received::count(const QByteArray& name) const {
  return int(std::count_if(headers.begin(), headers.end(), [&](const auto& header) {
    return header.first.compare(name, Qt::CaseInsensitive) == 0;
  }));
}

SmtpRelay::SmtpRelay() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  port_ = probe.serverPort();
  for (const QString& folder : kMaildirFolders) QDir(dir_.path()).mkpath("maildir/" + folder);
}

SmtpRelay::~SmtpRelay() {
  stop();
}

QByteArray SmtpRelay::address() const {
  return "127.0.0.1:" + QByteArray::number(port_);
}

bool SmtpRelay::start() {
  return run({"aiosmtpd.handlers.Mailbox", dir_.filePath("maildir")});
}

bool SmtpRelay::startRefusingRecipients() {
  return runHandler("reject", kRefusingHandler, "Reject");
}

bool SmtpRelay::startStallingAfterData() {
  return runHandler("stall", kStallingHandler, "Stall");
}

bool SmtpRelay::runHandler(const QString& module, const char* source, const QString& handler) {
  QFile file(dir_.filePath(module + ".py"));
  if (!file.open(QIODevice::WriteOnly) || file.write(source) < 0) return false;
  file.close();
  return run({module + "." + handler});
}

bool SmtpRelay::run(const QStringList& handler) {
  stop();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PYTHONPATH", dir_.path());
  server_.setProcessEnvironment(environment);
  server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  server_.start(
      "/usr/bin/python3",
      QStringList{"-m", "aiosmtpd", "-n", "-l", QString::fromLatin1(address()), "-c"} + handler);
  if (!server_.waitForStarted()) return false;
  for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port_);
    if (socket.waitForConnected(kProbeMs)) return true;
    if (server_.state() != QProcess::Running) return false;
    server_.waitForFinished(kProbeMs);
  }
  return false;
}

void SmtpRelay::stop() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.terminate();
  if (!server_.waitForFinished(5000)) {
    server_.kill();
    server_.waitForFinished();
  }
}

std::vector<SmtpRelay::Received> SmtpRelay::received() const {
  QDir arrived(dir_.filePath("maildir/new"));
  QFileInfoList files = arrived.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
  std::vector<Received> messages;
  for (const QFileInfo& info : files) {
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) continue;
    QByteArray text = file.readAll().replace("\r\n", "\n");
    qsizetype end = text.indexOf("\n\n");
    Received message;
    message.body = end < 0 ? QByteArray() : text.mid(end + 2);
    QByteArray head = end < 0 ? text : text.left(end);
    for (const QByteArray& line : head.split('\n')) {
      bool folded = line.startsWith(' ') || line.startsWith('\t');
      if (folded && !message.headers.isEmpty()) {
        message.headers.last().second += ' ' + line.trimmed();
        continue;
      }
      qsizetype colon = line.indexOf(':');
      if (colon > 0) message.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    messages.push_back(message);
  }
  return messages;
}

}  // namespace support
