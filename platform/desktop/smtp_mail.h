#pragma once

#include <chrono>

#include "platform/desktop/mail.h"

namespace rt {

// The send holds up its window, so every stage of it is bounded: the connection, and
// the whole transaction from the connection to the answer to QUIT. libcurl looks at
// the whole limit about once a second, so a send ends within a second after it.
struct SmtpLimits {
  std::chrono::milliseconds connect{10'000};
  std::chrono::milliseconds whole{55'000};
};

// The mail system of the machine: one SMTP transaction per message, to the relay
// of the session, STARTTLS when the relay offers it. No authentication: a relay
// that asks for it refuses the message.
class SmtpMailSystem : public MailSystem {
 public:
  explicit SmtpMailSystem(SmtpLimits limits = {}) : limits_(limits) {}

  long signOn(const MailSettings& settings) override;
  void signOff(long session) override;
  void fetch(long session) override;
  QString resolveName(long session, const QString& address) override;
  void send(long session, const OutgoingMail& mail) override;

 private:
  const MailSettings& signedOn(long session) const;

  SmtpLimits limits_;
  long open_ = 0;
  long last_ = 0;
  MailSettings settings_;
};

}  // namespace rt
