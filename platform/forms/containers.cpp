#include "platform/forms/containers.h"

#include <QFontMetricsF>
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

QSize PictureBox::pixelSize() const {
  return {std::max(1, toPixels(Width())), std::max(1, toPixels(Height()))};
}

double PictureBox::ScaleWidth() const {
  return scaleWidth_ > 0 ? scaleWidth_ : double(Width());
}

double PictureBox::ScaleHeight() const {
  return Height();
}

double PictureBox::pixelsAcross(double x) const {
  return x * pixelSize().width() / ScaleWidth();
}

QColor PictureBox::ForeColor() const {
  return current_.look.foreColor.isValid() ? current_.look.foreColor : QColor(Qt::black);
}

QColor PictureBox::BackColor() const {
  return current_.look.backColor.isValid() ? current_.look.backColor : QColor(Qt::white);
}

QFont PictureBox::textFont() const {
  if (current_.look.font) return makeFont(*current_.look.font);
  return widget() ? widget()->font() : QFont();
}

void PictureBox::Cls() {
  canvas_ = QImage(pixelSize(), QImage::Format_RGB32);
  canvas_.fill(BackColor());
  CurrentX = 0;
  CurrentY = 0;
}

double PictureBox::TextWidth(const QString& text) const {
  const double pixels = QFontMetricsF(textFont()).horizontalAdvance(text);
  return pixels * ScaleWidth() / pixelSize().width();
}

double PictureBox::TextHeight(const QString&) const {
  return QFontMetricsF(textFont()).height() * kTwipsPerPixel;
}

void PictureBox::Print(const QString& text) {
  if (canvas_.isNull()) Cls();
  QPainter painter(&canvas_);
  painter.setFont(textFont());
  painter.setPen(ForeColor());
  const QFontMetricsF metrics(textFont());
  painter.drawText(QPointF(pixelsAcross(CurrentX), CurrentY / kTwipsPerPixel + metrics.ascent()),
                   text);
  CurrentX = 0;
  CurrentY += TextHeight(text);
}

void PictureBox::LineFilled(double x1, double y1, double x2, double y2) {
  if (canvas_.isNull()) Cls();
  const int left = qRound(pixelsAcross(std::min(x1, x2)));
  const int right = qRound(pixelsAcross(std::max(x1, x2)));
  const int top = qRound(std::min(y1, y2) / kTwipsPerPixel);
  const int bottom = qRound(std::max(y1, y2) / kTwipsPerPixel);
  if (right <= left || bottom <= top) return;
  QPainter painter(&canvas_);
  if (drawMode_ == kNotXorPen)
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  painter.fillRect(QRect(left, top, right - left, bottom - top), ForeColor());
}

void PictureBox::Refresh() {
  if (!canvas_.isNull()) setPicture(QPixmap::fromImage(canvas_));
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
