#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace rt {

// An address as the envelope and the headers carry it: printable ASCII, one "@"
// with something on both sides, no blank, no angle bracket, no control character.
bool isMailAddress(const QString& address);
// "host:port" with a host name or IPv4 address and a port from 1 to 65535.
bool isMailRelay(const QString& relay);

struct MessageFields {
  QString from;
  QString to;
  QString subject;
  QDateTime date;
  QString messageId;  // without the angle brackets
};

// The whole message as it goes on the wire. The text travels base64-encoded in
// UTF-8 with CR LF line breaks, so no line of it is long and nothing in it can
// end the headers or the transaction.
QByteArray composeMessage(const MessageFields& fields, const QString& noteText);

// A new message id on the sender's domain.
QString newMessageId(const QString& sender);

}  // namespace rt
