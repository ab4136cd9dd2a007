#include "platform/forms/label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include "platform/forms/text_direction.h"

namespace rt {

namespace {

class LabelWidget : public QWidget {
 public:
  LabelWidget(QWidget* parent, const Label::Design& state, Event click)
      : QWidget(parent), state_(state), click_(std::move(click)) {}

  void setState(const Label::Design& state) {
    state_ = state;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (!state_.transparent && state_.look.backColor.isValid())
      painter.fillRect(rect(), state_.look.backColor);
    painter.setLayoutDirection(layoutDirection());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), state_.alignment & Qt::AlignHorizontal_Mask);
    painter.drawText(rect(),
                     int(horizontal | Qt::AlignTop) | Qt::TextWordWrap | Qt::TextShowMnemonic,
                     directed(state_.caption, layoutDirection()));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) click_();
  }

 private:
  Label::Design state_;
  Event click_;
};

}  // namespace

Label::Label(Form& form, QString name, Common common, Design design)
    : DesignedControl(form, std::move(name), common, design) {}

QWidget* Label::createWidget(QWidget* parent) {
  auto* widget = new LabelWidget(parent, current_, [this] { fire(onClick); });
  applyAppearance(widget, current_.look);
  if (current_.handCursor) widget->setCursor(Qt::PointingHandCursor);
  return widget;
}

void Label::applyDirection() {
  refresh();
}

void Label::refresh() {
  if (QWidget* widget = live()) applyAppearance(widget, current_.look);
  refreshText();
}

void Label::refreshText() {
  if (auto* widget = static_cast<LabelWidget*>(live())) {
    widget->setState(current_);
    if (current_.autoSize) {
      QSize size = widget->fontMetrics().size(Qt::TextShowMnemonic, current_.caption);
      Move(Left(), Top(), toTwips(size.width()), toTwips(size.height()));
    }
  }
}

QString Label::Caption() const {
  touch();
  return current_.caption;
}

void Label::setCaption(const QString& caption) {
  touch();
  // Timers set captions many times a second, mostly to what they already show.
  if (caption == current_.caption) return;
  current_.caption = caption;
  refreshText();
}

QColor Label::ForeColor() const {
  touch();
  return current_.look.foreColor;
}

QColor Label::BackColor() const {
  touch();
  return current_.look.backColor;
}

void Label::setBackColor(const QColor& color) {
  touch();
  current_.look.backColor = color;
  refresh();
}

}  // namespace rt
