#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "platform/forms/control.h"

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

// The machine's TCP client. A connection that is not up within 30 s fails.
class QtSockets : public Sockets {
 public:
  static constexpr int kConnectTimeoutMs = 30000;
  static constexpr qint64 kReadBufferBytes = 1024 * 1024;

  std::unique_ptr<SocketConnection> connect(const QString& host, quint16 port,
                                            SocketConnection::Events events) override;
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
