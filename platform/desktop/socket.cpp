#include "platform/desktop/socket.h"

#include <QObject>
#include <QTcpSocket>

#include "platform/runtime/services.h"
#include "platform/runtime/timer_service.h"

namespace rt {
namespace {

class QtConnection : public SocketConnection {
 public:
  QtConnection(const QString& host, quint16 port, Events events)
      : socket_(new QTcpSocket), events_(std::move(events)) {
    socket_->setReadBufferSize(QtSockets::kReadBufferBytes);
    QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] {
      stopTimeout();
      if (events_.connected) events_.connected();
    });
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] {
      if (events_.dataArrived) events_.dataArrived();
    });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_,
                     [this](QAbstractSocket::SocketError error) {
                       stopTimeout();
                       if (error == QAbstractSocket::RemoteHostClosedError) {
                         if (events_.peerClosed) events_.peerClosed();
                       } else if (events_.failed) {
                         events_.failed();
                       }
                     });
    timeout_ = timers().start(QtSockets::kConnectTimeoutMs, [this] {
      stopTimeout();
      socket_->abort();
      if (events_.failed) events_.failed();
    });
    socket_->connectToHost(host, port);
  }

  ~QtConnection() override {
    stopTimeout();
    QObject::disconnect(socket_, nullptr, nullptr, nullptr);
    socket_->abort();
    // The connection may end inside its own event.
    socket_->deleteLater();
  }

  void send(const QByteArray& bytes) override { socket_->write(bytes); }
  QByteArray takeAll() override { return socket_->readAll(); }
  void abort() override {
    stopTimeout();
    QObject::disconnect(socket_, nullptr, nullptr, nullptr);
    socket_->abort();
  }

 private:
  void stopTimeout() {
    if (timeout_ && services().timers) timers().stop(timeout_);
    timeout_ = 0;
  }

  QTcpSocket* socket_;
  Events events_;
  int timeout_ = 0;
};

}  // namespace

std::unique_ptr<SocketConnection> QtSockets::connect(const QString& host, quint16 port,
                                                     SocketConnection::Events events) {
  return std::make_unique<QtConnection>(host, port, std::move(events));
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
