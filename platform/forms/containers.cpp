#include "platform/forms/containers.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <algorithm>

namespace rt {

namespace {

class PictureWidget : public QLabel {
 public:
  PictureWidget(QWidget* parent, Event click) : QLabel(parent), click_(std::move(click)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) click_();
  }
  // A disabled picture keeps its look: it only stops taking clicks.
  void paintEvent(QPaintEvent* event) override {
    if (isEnabled() || pixmap().isNull()) return QLabel::paintEvent(event);
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (hasScaledContents())
      painter.drawPixmap(contentsRect(), pixmap());
    else
      style()->drawItemPixmap(&painter, contentsRect(),
                              int(QStyle::visualAlignment(layoutDirection(), alignment())),
                              pixmap());
  }

 private:
  Event click_;
};

}  // namespace

Frame::Frame(Form& form, QString name, Common common, Design design)
    : CaptionedControl(form, std::move(name), common, design) {}

QWidget* Frame::createWidget(QWidget* parent) {
  auto* box = new QGroupBox(parent);
  applyAppearance(box, current_.look);
  return box;
}

void Frame::showCaption(QWidget* widget, const QString& shown) {
  static_cast<QGroupBox*>(widget)->setTitle(shown);
}

Picture::Picture(Form& form, QString name, Kind kind, Common common, Design design)
    : DesignedControl(form, std::move(name), common, std::move(design)), kind_(kind) {}

QWidget* Picture::createWidget(QWidget* parent) {
  auto* widget = new PictureWidget(parent, [this] { fire(onClick); });
  applyAppearance(widget, current_.look);
  if (current_.look.backColor.isValid()) widget->setAutoFillBackground(true);
  if (current_.border) widget->setFrameShape(QFrame::Box);
  widget->setScaledContents(current_.stretch);
  widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  widget->setPixmap(current_.picture);
  return widget;
}

void Picture::show() {
  if (auto* widget = static_cast<QLabel*>(live())) widget->setPixmap(current_.picture);
}

QPixmap Picture::picture() const {
  touch();
  return current_.picture;
}

void Picture::setPicture(const QPixmap& picture) {
  touch();
  current_.picture = picture;
  show();
}

ProgressBar::ProgressBar(Form& form, QString name, Common common, Design design)
    : DesignedControl(form, std::move(name), common, design) {}

QWidget* ProgressBar::createWidget(QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setTextVisible(false);
  bar->setRange(current_.min, current_.max);
  bar->setValue(current_.value);
  return bar;
}

int ProgressBar::Value() const {
  touch();
  return current_.value;
}

void ProgressBar::setValue(int value) {
  touch();
  current_.value = std::clamp(value, current_.min, current_.max);
  if (auto* bar = static_cast<QProgressBar*>(live())) bar->setValue(current_.value);
}

}  // namespace rt
