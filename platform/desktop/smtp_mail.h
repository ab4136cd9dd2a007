#pragma once

#include "platform/desktop/mail.h"

namespace rt {

// The mail system of the machine: one SMTP transaction per message, to the relay
// of the session, STARTTLS when the relay offers it. No authentication: a relay
// that asks for it refuses the message.
class SmtpMailSystem : public MailSystem {
 public:
  // The send blocks the window, so it is bounded.
  static constexpr long kConnectTimeoutSeconds = 10;
  static constexpr long kTransactionTimeoutSeconds = 60;

  long signOn(const MailSettings& settings) override;
  void signOff(long session) override;
  void fetch(long session) override;
  QString resolveName(long session, const QString& address) override;
  void send(long session, const OutgoingMail& mail) override;

 private:
  const MailSettings& signedOn(long session) const;

  long open_ = 0;
  long last_ = 0;
  MailSettings settings_;
};

}  // namespace rt
