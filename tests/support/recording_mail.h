#pragma once

#include <QSet>
#include <QStringList>
#include <vector>

#include "platform/desktop/mail.h"

namespace support {

// Records what the mail controls ask of the mail system, one line a call
// ("SignOn relay sender", "Fetch 1", "ResolveName 1 address", "Send 1", "SignOff 1"),
// and keeps each message it took. Sessions behave as the real system's do.
class RecordingMail : public rt::MailSystem {
 public:
  long signOn(const rt::MailSettings& settings) override;
  void signOff(long session) override;
  void fetch(long session) override;
  QString resolveName(long session, const QString& address) override;
  void send(long session, const rt::OutgoingMail& mail) override;

  QStringList calls;
  std::vector<rt::OutgoingMail> sent;
  // Operations ("SignOn", "Fetch", "ResolveName", "Send", "SignOff") that fail.
  QSet<QString> failing;

 private:
  void check(const QString& operation, long session) const;

  long open_ = 0;
  long last_ = 0;
};

}  // namespace support
