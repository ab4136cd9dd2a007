#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace rt {

// One TCP connection, as the socket control drives it.
class SocketConnection {
 public:
  struct Events {
    std::function<void()> connected;
    std::function<void()> dataArrived;
    std::function<void()> peerClosed;  // the peer's orderly close only
    std::function<void()> failed;      // no connection, or a broken one
  };
  virtual ~SocketConnection() = default;
  virtual void send(const QByteArray& bytes) = 0;
  // Every byte that has arrived and was not taken yet.
  virtual QByteArray takeAll() = 0;
  // Ends the connection at once; no event of it follows.
  virtual void abort() = 0;
};

// Opens TCP connections; tests put a scripted one in its place.
class Sockets {
 public:
  virtual ~Sockets() = default;
  virtual std::unique_ptr<SocketConnection> connect(const QString& host, quint16 port,
                                                    SocketConnection::Events events) = 0;
};

}  // namespace rt
