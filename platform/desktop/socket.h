#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/forms/control.h"
#include "platform/runtime/sockets.h"

namespace rt {

// The machine's TCP client, from the network module, which the first connection loads. A
// connection that is not up within 30 s fails; without the module, each fails at the next tick.
class QtSockets : public Sockets {
 public:
  static constexpr int kConnectTimeoutMs = 30000;

  std::unique_ptr<SocketConnection> connect(const QString& host, quint16 port,
                                            SocketConnection::Events events) override;

 private:
  Sockets* module_ = nullptr;
};

// The socket control: a TCP client with its connect, data-arrived and close events. Each
// Connect opens a fresh connection; Close ends the present one at once, so a loop that waits
// for the state to become closed ends.
class Winsock : public Control {
 public:
  enum StateValue { kClosed = 0, kConnecting = 6, kConnected = 7, kPeerClosed = 8, kError = 9 };

  Winsock(Form& form, QString name);
  ~Winsock() override;

  void Connect(const QString& host, int port);
  void SendData(const QByteArray& bytes);
  QByteArray GetData();
  void Close();
  // 0 when closed; connecting, connected, closed by the peer and failed stay non-zero
  // until Close.
  int State() const { return state_; }

  Event onConnect;
  Event onDataArrival;
  Event onClose;
  Event onError;

 private:
  void resetToDesign() override {}
  void build(FormWindow&) override {}
  void teardown() override {}
  SocketConnection::Events eventsFor(quint64 connection);

  std::unique_ptr<SocketConnection> connection_;
  quint64 generation_ = 0;
  int state_ = kClosed;
};

}  // namespace rt
