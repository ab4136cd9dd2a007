#include "tests/support/scripted_sockets.h"

namespace support {

namespace {

class ScriptedConnection : public rt::SocketConnection {
 public:
  explicit ScriptedConnection(std::shared_ptr<ScriptedSockets::Peer> peer)
      : peer_(std::move(peer)) {}
  ~ScriptedConnection() override { peer_->aborted = true; }
  void send(const QByteArray& bytes) override { peer_->sent += bytes; }
  QByteArray takeAll() override { return std::exchange(peer_->pending, {}); }
  void abort() override { peer_->aborted = true; }

 private:
  std::shared_ptr<ScriptedSockets::Peer> peer_;
};

}  // namespace

void ScriptedSockets::Peer::accept() {
  if (!aborted && events.connected) events.connected();
}

void ScriptedSockets::Peer::deliver(const QByteArray& bytes) {
  if (aborted) return;
  pending += bytes;
  if (events.dataArrived) events.dataArrived();
}

void ScriptedSockets::Peer::close() {
  if (!aborted && events.peerClosed) events.peerClosed();
}

void ScriptedSockets::Peer::fail() {
  if (!aborted && events.failed) events.failed();
}

std::unique_ptr<rt::SocketConnection> ScriptedSockets::connect(
    const QString& host, quint16 port, rt::SocketConnection::Events events) {
  auto peer = std::make_shared<Peer>();
  peer->host = host;
  peer->port = port;
  peer->events = std::move(events);
  peers.push_back(peer);
  return std::make_unique<ScriptedConnection>(peer);
}

}  // namespace support
