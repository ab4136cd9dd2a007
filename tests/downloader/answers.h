#pragma once

#include <QByteArray>

namespace downloader {

inline QByteArray okHeader(qint64 length) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nContent-Length: " +
         QByteArray::number(length) + "\r\n\r\n";
}

inline QByteArray partialHeader(qint64 from, qint64 length) {
  return "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(from) + "-" +
         QByteArray::number(from + length - 1) + "/" + QByteArray::number(from + length) +
         "\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n";
}

}  // namespace downloader
