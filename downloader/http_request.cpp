#include "downloader/http_request.h"

namespace downloader {

QByteArray wireTarget(const QString& target) {
  QByteArray wire;
  for (char c : target.toUtf8()) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      wire += c;
    } else {
      wire += '%';
      wire += QByteArray::number(byte, 16).toUpper();
    }
  }
  return wire;
}

QByteArray RequestBuilder::bytes() const {
  const QByteArray target = relative ? wireTarget("/" + remoteFileName) : wireTarget(fullUrl);
  QByteArray request = "GET " + target + " HTTP/1.0\r\n";
  request += "Accept: *.*, */*\r\n";
  if (resumeFrom) request += "Range: bytes=" + QByteArray::number(*resumeFrom) + "-\r\n";
  request += "User-Agent: Strider\r\n";
  request += (relative ? "Host: " : "Referer: ") + hostName.toUtf8() + "\r\n";
  request += "\r\n";
  return request;
}

}  // namespace downloader
