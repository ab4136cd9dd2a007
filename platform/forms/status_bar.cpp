#include "platform/forms/status_bar.h"

#include <QLabel>
#include <QStatusBar>
#include <QStyle>

#include "platform/forms/text_direction.h"
#include "platform/runtime/runtime_error.h"

namespace rt {

QString StatusPanel::Text() const {
  return bar_.text(index_);
}

void StatusPanel::setText(const QString& text) {
  bar_.setText(index_, text);
}

StatusBar::StatusBar(Form& form, QString name, Common common, Design design)
    : DesignedControl(form, std::move(name), common, design) {
  resetOwnDesign();
}

void StatusBar::resetOwnDesign() {
  current_ = design_;
  texts_ = QStringList(design_.panels, QString());
}

QWidget* StatusBar::createWidget(QWidget* parent) {
  auto* bar = new QStatusBar(parent);
  bar->setSizeGripEnabled(false);
  for (int i = 0; i < design_.panels; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("panel%1").arg(i + 1));
    panel->setFrameShape(QFrame::StyledPanel);
    bar->addPermanentWidget(panel, 1);
  }
  return bar;
}

void StatusBar::show() {
  QWidget* bar = live();
  if (!bar) return;
  // A panel's text starts at the window's side, whatever direction the text reads in.
  const Qt::Alignment alignment = QStyle::visualAlignment(direction(), Qt::AlignLeft);
  for (int i = 0; i < design_.panels; ++i)
    if (auto* panel = bar->findChild<QLabel*>(QStringLiteral("panel%1").arg(i + 1))) {
      panel->setAlignment(alignment | Qt::AlignVCenter);
      panel->setText(directed(texts_[i], direction()));
    }
}

QString StatusBar::text(int index) const {
  touch();
  if (index < 1 || index > texts_.size()) raise(Err::InvalidCall);
  return texts_[index - 1];
}

void StatusBar::setText(int index, const QString& text) {
  touch();
  if (index < 1 || index > texts_.size()) raise(Err::InvalidCall);
  if (texts_[index - 1] == text) return;
  texts_[index - 1] = text;
  show();
}

}  // namespace rt
