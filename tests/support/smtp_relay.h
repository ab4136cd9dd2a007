#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

namespace support {

// A real SMTP server on 127.0.0.1 for one test: Debian's aiosmtpd, keeping what it
// receives in a Maildir. Stopped by its process id at the latest when the object goes.
class SmtpRelay {
 public:
  struct Received {
    QList<QPair<QByteArray, QByteArray>> headers;  // in order, names as written
    QByteArray body;
    // The value of the only header of that name (case-blind); null when absent.
    QByteArray header(const QByteArray& name) const;
    int count(const QByteArray& name) const;
  };

  // Picks a free port; nothing listens there until start.
  SmtpRelay();
  ~SmtpRelay();
  SmtpRelay(const SmtpRelay&) = delete;
  SmtpRelay& operator=(const SmtpRelay&) = delete;

  // "127.0.0.1:port", as the mail relay setting names it.
  QByteArray address() const;
  // Starts the server keeping every message, refusing every recipient with 550, or
  // taking the message and never answering its end, and waits until it listens.
  // False when it did not come up.
  bool start();
  bool startRefusingRecipients();
  bool startStallingAfterData();
  void stop();

  // What has arrived, oldest first.
  std::vector<Received> received() const;

 private:
  bool run(const QStringList& handler);
  // A handler class of a module written from `source` into the server's folder.
  bool runHandler(const QString& module, const char* source, const QString& handler);

  QTemporaryDir dir_;
  quint16 port_ = 0;
  QProcess server_;
};

}  // namespace support
