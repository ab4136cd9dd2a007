#include "platform/desktop/smtp_mail.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/desktop/mail_message.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/services.h"

namespace rt {

namespace {

[[noreturn]] void fail(const QString& why) {
  throw RuntimeError(kMailFailure, why);
}

struct Upload {
  QByteArray bytes;
  qsizetype sent = 0;
};

size_t readUpload(char* buffer, size_t size, size_t count, void* data) {
  auto* upload = static_cast<Upload*>(data);
  size_t length = std::min<size_t>(size * count, size_t(upload->bytes.size() - upload->sent));
  std::memcpy(buffer, upload->bytes.constData() + upload->sent, length);
  upload->sent += qsizetype(length);
  return length;
}

using SteadyClock = std::chrono::steady_clock;

// libcurl's total limit leaves out the wait for the answer to QUIT; this check ends
// that wait too.
int pastDeadline(void* deadline, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return SteadyClock::now() >= *static_cast<const SteadyClock::time_point*>(deadline) ? 1 : 0;
}

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

void transmit(const MailSettings& settings, const SmtpLimits& limits, const QString& recipient,
              const QByteArray& message) {
  const SteadyClock::time_point deadline = SteadyClock::now() + limits.whole;
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) fail(QStringLiteral("The mail system could not start."));
  QByteArray url = "smtp://" + settings.relay.toLatin1();
  QByteArray from = "<" + settings.sender.toLatin1() + ">";
  QByteArray to = "<" + recipient.toLatin1() + ">";
  std::unique_ptr<curl_slist, ListDeleter> recipients(curl_slist_append(nullptr, to.constData()));
  Upload upload{message};
  char detail[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.constData());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp");
  curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
  curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.constData());
  curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(handle, CURLOPT_READFUNCTION, readUpload);
  curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
  curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(limits.connect.count()));
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(limits.whole.count()));
  // Each answer waits no longer than the whole; QUIT is sent inside this transfer, where the
  // deadline check reaches it, and not when the handle is cleaned up.
  const auto answer = std::chrono::ceil<std::chrono::seconds>(limits.whole);
  curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(answer.count()));
  curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, pastDeadline);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &deadline);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail);
  CURLcode result = curl_easy_perform(handle);
  if (result == CURLE_OK) return;
  if (result == CURLE_ABORTED_BY_CALLBACK)
    fail(QStringLiteral("The mail relay did not answer within %1 seconds.").arg(answer.count()));
  QString why = QString::fromUtf8(detail[0] ? detail : curl_easy_strerror(result));
  fail(why.trimmed());
}

}  // namespace

long SmtpMailSystem::signOn(const MailSettings& settings) {
  open_ = 0;
  if (!isMailRelay(settings.relay))
    fail(QStringLiteral("The mail relay setting is not a host and port."));
  if (!isMailAddress(settings.sender))
    fail(QStringLiteral("The mail sender setting is not a mail address."));
  settings_ = settings;
  open_ = ++last_;
  return open_;
}

void SmtpMailSystem::signOff(long session) {
  signedOn(session);
  open_ = 0;
}

void SmtpMailSystem::fetch(long session) {
  signedOn(session);
}

QString SmtpMailSystem::resolveName(long session, const QString& address) {
  signedOn(session);
  if (!isMailAddress(address)) fail(QStringLiteral("The recipient is not a mail address."));
  return address;
}

void SmtpMailSystem::send(long session, const OutgoingMail& mail) {
  const MailSettings& settings = signedOn(session);
  if (!isMailAddress(mail.recipient)) fail(QStringLiteral("The recipient is not a mail address."));
  MessageFields fields{settings.sender, mail.recipient, mail.subject, clock().now(),
                       newMessageId(settings.sender)};
  transmit(settings, limits_, mail.recipient, composeMessage(fields, mail.noteText));
}

const MailSettings& SmtpMailSystem::signedOn(long session) const {
  if (session == 0 || session != open_) fail(QStringLiteral("Not signed on to the mail system."));
  return settings_;
}

}  // namespace rt
