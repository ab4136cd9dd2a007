#include "platform/forms/control.h"

#include <QMouseEvent>
#include <QWidget>

#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/forms/text_direction.h"

namespace rt {

Control::Control(Form& form, QString name) : form_(form), name_(std::move(name)) {
  form_.add(this);
}

Control::~Control() = default;

void Control::touch() const {
  form_.Load();
}

bool Control::windowLoaded() const {
  return form_.isLoaded();
}

Qt::LayoutDirection Control::direction() const {
  return form_.rightToLeftNow() ? Qt::RightToLeft : Qt::LeftToRight;
}

void Control::fire(const Event& handler) const {
  if (handler) form_.program().dispatch(handler);
}

void Control::raiseEvent(const Event& handler) {
  if (handler) handler();
}

VisualControl::VisualControl(Form& form, QString name, Common design)
    : Control(form, std::move(name)), design_(design), current_(design) {}

VisualControl::~VisualControl() {
  delete widget_.data();
}

void VisualControl::resetToDesign() {
  current_ = design_;
  resetOwnDesign();
}

namespace {

class MouseMoveFilter : public QObject {
 public:
  MouseMoveFilter(VisualControl& control, QWidget* widget) : QObject(widget), control_(control) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseMove) return false;
    control_.mouseMove();
    // A plain move over a control is its own, not also the window's; a drag goes on
    // to the widget.
    return static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
  }

 private:
  VisualControl& control_;
};

}  // namespace

void VisualControl::mouseMove() {
  touch();
  fire(onMouseMove);
}

void VisualControl::build(FormWindow& window) {
  QWidget* parent = current_.container ? current_.container->widget_.data() : window.clientArea();
  widget_ = createWidget(parent);
  widget_->setLayoutDirection(direction());
  applyGeometry();
  widget_->setEnabled(current_.enabled);
  // Qt shows tooltips in labels, which take their direction from the text.
  widget_->setToolTip(directed(current_.toolTip, direction()));
  widget_->setVisible(current_.visible);
  if (onMouseMove) {
    widget_->setMouseTracking(true);
    widget_->installEventFilter(new MouseMoveFilter(*this, widget_));
  }
  if (lightweight()) {
    // Below the windowed controls, above the windowless ones built before it.
    for (Control* control : form().controls()) {
      auto* other = dynamic_cast<VisualControl*>(control);
      if (other && !other->lightweight() && other->widget_ &&
          other->widget_->parentWidget() == parent) {
        widget_->stackUnder(other->widget_);
        break;
      }
    }
  }
  built();
}

void VisualControl::teardown() {
  widget_ = nullptr;
}

void VisualControl::directionChanged() {
  if (!widget_) return;
  widget_->setLayoutDirection(direction());
  widget_->setToolTip(directed(current_.toolTip, direction()));
  applyDirection();
}

void VisualControl::applyGeometry() {
  if (widget_) widget_->setGeometry(current_.rect.pixels());
}

bool VisualControl::Visible() const {
  touch();
  return current_.visible;
}

void VisualControl::setVisible(bool visible) {
  touch();
  current_.visible = visible;
  if (widget_) widget_->setVisible(visible);
}

bool VisualControl::Enabled() const {
  touch();
  return current_.enabled;
}

void VisualControl::setEnabled(bool enabled) {
  touch();
  current_.enabled = enabled;
  if (widget_) widget_->setEnabled(enabled);
}

int VisualControl::Left() const {
  touch();
  return current_.rect.left;
}

int VisualControl::Top() const {
  touch();
  return current_.rect.top;
}

int VisualControl::Width() const {
  touch();
  return current_.rect.width;
}

int VisualControl::Height() const {
  touch();
  return current_.rect.height;
}

void VisualControl::setLeft(int twips) {
  Move(twips, Top(), Width(), Height());
}
void VisualControl::setWidth(int twips) {
  Move(Left(), Top(), twips, Height());
}
void VisualControl::setHeight(int twips) {
  Move(Left(), Top(), Width(), twips);
}

void VisualControl::Move(int left, int top, int width, int height) {
  touch();
  current_.rect = Rect{left, top, width, height};
  applyGeometry();
}

QString VisualControl::ToolTipText() const {
  touch();
  return current_.toolTip;
}

void VisualControl::setToolTipText(const QString& text) {
  touch();
  current_.toolTip = text;
  if (widget_) widget_->setToolTip(directed(text, direction()));
}

void VisualControl::SetFocus() {
  touch();
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

QWidget* VisualControl::widget() const {
  touch();
  return widget_;
}

}  // namespace rt
