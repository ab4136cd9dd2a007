#include "platform/forms/tab_strip.h"

#include <QTabBar>
#include <QTabWidget>

#include "platform/forms/text_direction.h"

namespace rt {

TabStrip::TabStrip(Form& form, QString name, Common common, Design design)
    : DesignedControl(form, std::move(name), common, std::move(design)) {}

QWidget* TabStrip::createWidget(QWidget* parent) {
  auto* strip = new QTabWidget(parent);
  strip->setFocusPolicy(Qt::NoFocus);
  strip->tabBar()->setFocusPolicy(Qt::NoFocus);
  for (qsizetype i = 0; i < current_.tabs.size(); ++i) {
    auto* page = new QWidget(strip);
    page->setFocusPolicy(Qt::NoFocus);
    strip->addTab(page, QString());
  }
  return strip;
}

void TabStrip::show() {
  auto* strip = static_cast<QTabWidget*>(live());
  if (!strip) return;
  for (qsizetype i = 0; i < current_.tabs.size(); ++i)
    strip->setTabText(int(i), directed(current_.tabs[i], direction()));
}

}  // namespace rt
