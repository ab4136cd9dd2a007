#include "platform/desktop/web_browser.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTextBrowser>

#include "platform/runtime/filesystem.h"
#include "platform/runtime/services.h"

namespace rt {

namespace {
const QString kCannotDisplay = QStringLiteral(
    "<h3>The page cannot be displayed</h3><p>The page you are looking for is not available.</p>");
}

WebBrowser::WebBrowser(Form& form, QString name, Common common, Design)
    : VisualControl(form, std::move(name), common) {}

WebBrowser::~WebBrowser() {
  delete network_;
}

QWidget* WebBrowser::createWidget(QWidget* parent) {
  auto* view = new QTextBrowser(parent);
  // Links stay inside the viewer; nothing is handed to other programs from here.
  view->setOpenLinks(false);
  return view;
}

void WebBrowser::Navigate(const QString& address) {
  touch();
  location_ = address;
  QUrl url(address);
  QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
    if (!network_) network_ = new QNetworkAccessManager;
    QNetworkReply* reply = network_->get(QNetworkRequest(url));
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, address] {
      reply->deleteLater();
      if (location_ != address) return;
      showPage(reply->error() == QNetworkReply::NoError ? QString::fromUtf8(reply->readAll())
                                                        : kCannotDisplay);
    });
    return;
  }
  QFile page(files().nativePath(address));
  showPage(openRegularFile(page, QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll())
                                                      : kCannotDisplay);
}

QString WebBrowser::LocationURL() const {
  touch();
  return location_;
}

void WebBrowser::showPage(const QString& html) {
  if (auto* view = static_cast<QTextBrowser*>(live())) view->setHtml(html);
}

}  // namespace rt
