#include "platform/desktop/mail_message.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>
#include <cstdlib>

namespace rt {

namespace {
constexpr int kBase64LineLength = 76;

bool printableAscii(QChar c) {
  return c.unicode() > 0x20 && c.unicode() < 0x7f;
}

QByteArray dateText(const QDateTime& date) {
  int offset = date.offsetFromUtc() / 60;
  QString zone = QStringLiteral("%1%2%3")
                     .arg(QChar(offset < 0 ? u'-' : u'+'))
                     .arg(std::abs(offset) / 60, 2, 10, QChar(u'0'))
                     .arg(std::abs(offset) % 60, 2, 10, QChar(u'0'));
  return (QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + zone)
      .toLatin1();
}

// A subject that is not plain ASCII text goes as one encoded word.
QByteArray subjectText(const QString& subject) {
  bool plain = std::all_of(subject.begin(), subject.end(),
                           [](QChar c) { return c == u' ' || printableAscii(c); });
  if (plain) return subject.toLatin1();
  return "=?UTF-8?B?" + subject.toUtf8().toBase64() + "?=";
}

QByteArray crlfLines(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  text.replace(u'\n', QStringLiteral("\r\n"));
  return text.toUtf8();
}

}  // namespace

bool isMailAddress(const QString& address) {
  qsizetype at = address.indexOf(u'@');
  if (at <= 0 || at == address.size() - 1 || address.indexOf(u'@', at + 1) >= 0) return false;
  return std::all_of(address.begin(), address.end(),
                     [](QChar c) { return printableAscii(c) && c != u'<' && c != u'>'; });
}

bool isMailRelay(const QString& relay) {
  static const QRegularExpression form(
      QStringLiteral(R"(\A[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?:(\d{1,5})\z)"));
  QRegularExpressionMatch match = form.match(relay);
  if (!match.hasMatch()) return false;
  int port = match.captured(1).toInt();
  return port >= 1 && port <= 65535;
}

QByteArray composeMessage(const MessageFields& fields, const QString& noteText) {
  QByteArray message;
  message += "Date: " + dateText(fields.date) + "\r\n";
  message += "Message-ID: <" + fields.messageId.toLatin1() + ">\r\n";
  message += "From: " + fields.from.toLatin1() + "\r\n";
  message += "To: " + fields.to.toLatin1() + "\r\n";
  message += "Subject: " + subjectText(fields.subject) + "\r\n";
  message += "MIME-Version: 1.0\r\n";
  message += "Content-Type: text/plain; charset=UTF-8\r\n";
  message += "Content-Transfer-Encoding: base64\r\n";
  message += "\r\n";
  QByteArray body = crlfLines(noteText).toBase64();
  for (qsizetype at = 0; at < body.size(); at += kBase64LineLength)
    message += body.mid(at, kBase64LineLength) + "\r\n";
  return message;
}

QString newMessageId(const QString& sender) {
  return QUuid::createUuid().toString(QUuid::WithoutBraces) + sender.mid(sender.indexOf(u'@'));
}

}  // namespace rt
