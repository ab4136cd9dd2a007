#pragma once

#include "platform/forms/control.h"

class QNetworkAccessManager;

namespace rt {

// A light page viewer in place of a browser component: local pages and plain
// http pages, shown as simple HTML; no scripts, no plug-ins.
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
  QNetworkAccessManager* network_ = nullptr;
};

}  // namespace rt
