#pragma once

#include <QNetworkProxy>
#include <QTcpServer>

namespace support {

// Sends the program's web requests to a listener of the test's own on this machine,
// which answers nothing, so that no page is ever asked of the net.
class LoopbackProxy {
 public:
  LoopbackProxy() : saved_(QNetworkProxy::applicationProxy()) {
    listener_.listen(QHostAddress::LocalHost);
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", listener_.serverPort()));
  }
  ~LoopbackProxy() { QNetworkProxy::setApplicationProxy(saved_); }
  LoopbackProxy(const LoopbackProxy&) = delete;
  LoopbackProxy& operator=(const LoopbackProxy&) = delete;

  bool listening() const { return listener_.isListening(); }

 private:
  QTcpServer listener_;
  QNetworkProxy saved_;
};

}  // namespace support
