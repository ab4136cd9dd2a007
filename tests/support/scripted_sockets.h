#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "platform/desktop/socket.h"

namespace support {

// Connections that a test plays the peer of: it accepts them, sends them bytes, closes or
// breaks them, and reads what the program sent.
class ScriptedSockets : public rt::Sockets {
 public:
  struct Peer {
    QString host;
    quint16 port = 0;
    QByteArray sent;
    QByteArray pending;
    bool aborted = false;
    rt::SocketConnection::Events events;

    void accept();
    // Bytes arrive as one chunk; a connection the program closed takes none.
    void deliver(const QByteArray& bytes);
    void close();
    void fail();
  };

  std::unique_ptr<rt::SocketConnection> connect(const QString& host, quint16 port,
                                                rt::SocketConnection::Events events) override;

  // Every connection opened, in order.
  std::vector<std::shared_ptr<Peer>> peers;
  Peer& last() { return *peers.back(); }
};

}  // namespace support
