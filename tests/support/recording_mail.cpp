#include "tests/support/recording_mail.h"

namespace support {

namespace {
[[noreturn]] void refuse(const QString& why) {
  throw rt::RuntimeError(rt::kMailFailure, why);
}
}  // namespace

long RecordingMail::signOn(const rt::MailSettings& settings) {
  calls << QStringLiteral("SignOn %1 %2").arg(settings.relay, settings.sender);
  open_ = 0;
  if (failing.contains(QStringLiteral("SignOn"))) refuse(QStringLiteral("SignOn refused"));
  open_ = ++last_;
  return open_;
}

void RecordingMail::signOff(long session) {
  calls << QStringLiteral("SignOff %1").arg(session);
  check(QStringLiteral("SignOff"), session);
  open_ = 0;
}

void RecordingMail::fetch(long session) {
  calls << QStringLiteral("Fetch %1").arg(session);
  check(QStringLiteral("Fetch"), session);
}

QString RecordingMail::resolveName(long session, const QString& address) {
  calls << QStringLiteral("ResolveName %1 %2").arg(session).arg(address);
  check(QStringLiteral("ResolveName"), session);
  return address;
}

void RecordingMail::send(long session, const rt::OutgoingMail& mail) {
  calls << QStringLiteral("Send %1").arg(session);
  check(QStringLiteral("Send"), session);
  sent.push_back(mail);
}

void RecordingMail::check(const QString& operation, long session) const {
  if (session == 0 || session != open_) refuse(QStringLiteral("Not signed on"));
  if (failing.contains(operation)) refuse(operation + QStringLiteral(" refused"));
}

}  // namespace support
