#pragma once

#include <memory>

#include "platform/forms/control.h"

namespace rt {

class PageFetcher;

// A light page viewer in place of a browser component: local pages and plain
// http pages, shown as simple HTML; no scripts, no plug-ins. The network module fetches the
// http pages: the first of them loads it, and without it none can be displayed.
class WebBrowser : public VisualControl {
 public:
  struct Design {};

  WebBrowser(Form& form, QString name, Common common, Design design = {});
  ~WebBrowser() override;

  // An http(s) address, a Windows path or a native path.
  void Navigate(const QString& address);
  // The last address navigated to.
  QString LocationURL() const;

 private:
  QWidget* createWidget(QWidget* parent) override;
  void resetOwnDesign() override { location_.clear(); }
  void showPage(const QString& html);

  QString location_;
  std::unique_ptr<PageFetcher> pages_;
};

}  // namespace rt
