#include "platform/forms/scroll_bar.h"

#include <QScrollBar>
#include <algorithm>

namespace rt {

VScrollBar::VScrollBar(Form& form, QString name, Common common, Design design)
    : DesignedControl(form, std::move(name), common, design) {}

QWidget* VScrollBar::createWidget(QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Vertical, parent);
  // Change comes when the thumb is released, not while it is dragged.
  bar->setTracking(false);
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, bar](int value) {
    if (live() != bar || value == current_.value) return;
    current_.value = value;
    fire(onChange);
  });
  return bar;
}

void VScrollBar::built() {
  show();
}

void VScrollBar::show() {
  auto* bar = static_cast<QScrollBar*>(live());
  if (!bar) return;
  QSignalBlocker quiet(bar);
  bar->setRange(std::min(current_.min, current_.max), std::max(current_.min, current_.max));
  bar->setSingleStep(current_.smallChange);
  bar->setPageStep(current_.largeChange);
  bar->setValue(current_.value);
}

int VScrollBar::clamped(int value) const {
  return std::clamp(value, std::min(current_.min, current_.max),
                    std::max(current_.min, current_.max));
}

int VScrollBar::Value() const {
  touch();
  return current_.value;
}

void VScrollBar::setValue(int value) {
  touch();
  value = clamped(value);
  if (value == current_.value) return;
  current_.value = value;
  show();
  raiseEvent(onChange);
}

int VScrollBar::Max() const {
  touch();
  return current_.max;
}

void VScrollBar::setMax(int max) {
  touch();
  current_.max = max;
  show();
  setValue(current_.value);
}

void VScrollBar::step(int direction) {
  touch();
  int next = clamped(current_.value + direction * current_.smallChange);
  if (next == current_.value) return;
  current_.value = next;
  show();
  fire(onChange);
}

}  // namespace rt
