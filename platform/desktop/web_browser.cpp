#include "platform/desktop/web_browser.h"

#include <QFile>
#include <QTextBrowser>

#include "platform/desktop/module_entries.h"
#include "platform/desktop/module_loader.h"
#include "platform/desktop/page_fetcher.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/services.h"

namespace rt {

namespace {
const QString kCannotDisplay = QStringLiteral(
    "<h3>The page cannot be displayed</h3><p>The page you are looking for is not available.</p>");

std::unique_ptr<PageFetcher> networkPageFetcher() {
  return std::unique_ptr<PageFetcher>(
      fromModule<decltype(doralune_new_page_fetcher)>(kNetworkModule, "doralune_new_page_fetcher"));
}

}  // namespace

WebBrowser::WebBrowser(Form& form, QString name, Common common, Design)
    : VisualControl(form, std::move(name), common) {}

WebBrowser::~WebBrowser() = default;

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
    if (!pages_) pages_ = networkPageFetcher();
    if (!pages_) {
      showPage(kCannotDisplay);
      return;
    }
    pages_->fetch(url, [this, address](std::optional<QByteArray> page) {
      if (location_ != address) return;
      showPage(page ? QString::fromUtf8(*page) : kCannotDisplay);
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
