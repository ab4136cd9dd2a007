#pragma once

#include <memory>
#include <vector>

#include "downloader/transfer.h"
#include "platform/desktop/socket.h"
#include "platform/runtime/services.h"

namespace downloader {

// A transfer on a connection of the sockets service (scripted in tests, the machine's in the
// benchmark) with no window around it: each event goes straight to the transfer, and every
// notice it gives is kept in order.
class SocketsLink : public TransferLink {
 public:
  explicit SocketsLink(Ummmmm& m) : transfer(m, *this) {}

  void connect(const QString& host, int port) override {
    close();
    connection_ = rt::sockets().connect(
        host, quint16(port),
        {.connected = [this] { transfer.connected(); },
         .dataArrived = [this] { keep(transfer.dataArrived(connection_->takeAll())); },
         .peerClosed = [this] { keep(transfer.peerClosed()); },
         .failed = [this] { keep(transfer.failed()); }});
  }
  void send(const QByteArray& bytes) override { connection_->send(bytes); }
  void close() override { connection_.reset(); }
  bool isClosed() const override { return !connection_; }

  Transfer transfer;
  std::vector<Transfer::Notice> notices;

 private:
  void keep(const Transfer::Notice& notice) {
    if (notice.kind != Transfer::Notice::Kind::None) notices.push_back(notice);
  }

  std::unique_ptr<rt::SocketConnection> connection_;
};

}  // namespace downloader
