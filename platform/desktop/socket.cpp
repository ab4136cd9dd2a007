#include "platform/desktop/socket.h"

#include "platform/desktop/module_entries.h"
#include "platform/desktop/module_loader.h"
#include "platform/runtime/services.h"
#include "platform/runtime/timer_service.h"

namespace rt {
namespace {

// A connection of the network module's with the time limit on its coming up; without the
// module it fails at the limit's first tick.
class TimedConnection : public SocketConnection {
 public:
  TimedConnection(Sockets* module, const QString& host, quint16 port, Events events)
      : events_(std::move(events)) {
    timeout_ = timers().start(module ? QtSockets::kConnectTimeoutMs : 0, [this] { timedOut(); });
    if (module) connection_ = module->connect(host, port, watched());
  }

  ~TimedConnection() override { stopTimeout(); }

  void send(const QByteArray& bytes) override {
    if (connection_) connection_->send(bytes);
  }
  QByteArray takeAll() override { return connection_ ? connection_->takeAll() : QByteArray(); }
  void abort() override {
    stopTimeout();
    if (connection_) connection_->abort();
  }

 private:
  // The connection's events, each of which but arriving data ends the wait for it.
  Events watched() {
    return {
        .connected =
            [this] {
              stopTimeout();
              if (events_.connected) events_.connected();
            },
        .dataArrived =
            [this] {
              if (events_.dataArrived) events_.dataArrived();
            },
        .peerClosed =
            [this] {
              stopTimeout();
              if (events_.peerClosed) events_.peerClosed();
            },
        .failed =
            [this] {
              stopTimeout();
              if (events_.failed) events_.failed();
            },
    };
  }

  void timedOut() {
    stopTimeout();
    if (connection_) connection_->abort();
    if (events_.failed) events_.failed();
  }

  void stopTimeout() {
    if (timeout_ && services().timers) timers().stop(timeout_);
    timeout_ = 0;
  }

  Events events_;
  int timeout_ = 0;
  std::unique_ptr<SocketConnection> connection_;
};

}  // namespace

std::unique_ptr<SocketConnection> QtSockets::connect(const QString& host, quint16 port,
                                                     SocketConnection::Events events) {
  if (!module_)
    module_ = fromModule<decltype(doralune_tcp_sockets)>(kNetworkModule, "doralune_tcp_sockets");
  return std::make_unique<TimedConnection>(module_, host, port, std::move(events));
}

Winsock::Winsock(Form& form, QString name) : Control(form, std::move(name)) {}

Winsock::~Winsock() = default;

SocketConnection::Events Winsock::eventsFor(quint64 connection) {
  auto current = [this, connection] { return connection == generation_ && connection_; };
  return {
      .connected =
          [this, current] {
            if (!current()) return;
            state_ = kConnected;
            fire(onConnect);
          },
      .dataArrived =
          [this, current] {
            if (current()) fire(onDataArrival);
          },
      .peerClosed =
          [this, current] {
            if (!current()) return;
            state_ = kPeerClosed;
            fire(onClose);
          },
      .failed =
          [this, current] {
            if (!current()) return;
            state_ = kError;
            fire(onError);
          },
  };
}

void Winsock::Connect(const QString& host, int port) {
  Close();
  state_ = kConnecting;
  const quint64 connection = ++generation_;
  connection_ = sockets().connect(host, quint16(port), eventsFor(connection));
}

void Winsock::SendData(const QByteArray& bytes) {
  if (connection_) connection_->send(bytes);
}

QByteArray Winsock::GetData() {
  return connection_ ? connection_->takeAll() : QByteArray();
}

void Winsock::Close() {
  ++generation_;
  if (connection_) connection_->abort();
  connection_.reset();
  state_ = kClosed;
}

}  // namespace rt
