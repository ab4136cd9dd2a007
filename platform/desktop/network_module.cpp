// The network module: TCP connections and page fetching through Qt Network.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QTcpSocket>

#include "platform/desktop/module_entries.h"
#include "platform/desktop/page_fetcher.h"
#include "platform/runtime/sockets.h"

namespace rt {
namespace {

constexpr qint64 kReadBufferBytes = 1024 * 1024;

class QtConnection : public SocketConnection {
 public:
  QtConnection(const QString& host, quint16 port, Events events)
      : socket_(new QTcpSocket), events_(std::move(events)) {
    socket_->setReadBufferSize(kReadBufferBytes);
    QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] {
      if (events_.connected) events_.connected();
    });
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] {
      if (events_.dataArrived) events_.dataArrived();
    });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_,
                     [this](QAbstractSocket::SocketError error) {
                       if (error == QAbstractSocket::RemoteHostClosedError) {
                         if (events_.peerClosed) events_.peerClosed();
                       } else if (events_.failed) {
                         events_.failed();
                       }
                     });
    socket_->connectToHost(host, port);
  }

  ~QtConnection() override {
    abort();
    // The connection may end inside its own event.
    socket_->deleteLater();
  }

  void send(const QByteArray& bytes) override { socket_->write(bytes); }
  QByteArray takeAll() override { return socket_->readAll(); }
  void abort() override {
    QObject::disconnect(socket_, nullptr, nullptr, nullptr);
    socket_->abort();
  }

 private:
  QTcpSocket* socket_;
  Events events_;
};

class TcpSockets : public Sockets {
 public:
  std::unique_ptr<SocketConnection> connect(const QString& host, quint16 port,
                                            SocketConnection::Events events) override {
    return std::make_unique<QtConnection>(host, port, std::move(events));
  }
};

class NetworkPageFetcher : public PageFetcher {
 public:
  // The replies are the manager's: they go with it, and their answers with them.
  void fetch(const QUrl& url, Done done) override {
    QNetworkReply* reply = network_.get(QNetworkRequest(url));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
      reply->deleteLater();
      done(reply->error() == QNetworkReply::NoError ? std::optional(reply->readAll())
                                                    : std::nullopt);
    });
  }

 private:
  QNetworkAccessManager network_;
};

}  // namespace
}  // namespace rt

rt::Sockets* doralune_tcp_sockets() {
  static rt::TcpSockets sockets;
  return &sockets;
}

rt::PageFetcher* doralune_new_page_fetcher() {
  return new rt::NetworkPageFetcher;
}
