#include "platform/forms/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/forms/control.h"
#include "platform/forms/menu.h"
#include "platform/forms/program.h"
#include "platform/forms/prompter.h"
#include "platform/forms/text_direction.h"
#include "platform/runtime/services.h"

namespace rt {

namespace {

int shiftState(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= 1;
  if (modifiers & Qt::ControlModifier) shift |= 2;
  if (modifiers & Qt::AltModifier) shift |= 4;
  return shift;
}

int buttonsOf(Qt::MouseButtons buttons) {
  int result = 0;
  if (buttons & Qt::LeftButton) result |= LeftButton;
  if (buttons & Qt::RightButton) result |= RightButton;
  if (buttons & Qt::MiddleButton) result |= MiddleButton;
  return result;
}

Qt::WindowFlags flagsFor(const Form::Design& design) {
  Qt::WindowFlags flags = design.showInTaskbar ? Qt::Window : Qt::Tool;
  switch (design.borderStyle) {
    case BorderStyle::None:
      flags |= Qt::FramelessWindowHint;
      break;
    case BorderStyle::FixedDialog:
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    case BorderStyle::FixedToolWindow:
      flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    case BorderStyle::FixedSingle:
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
               Qt::WindowMinimizeButtonHint;
      break;
    case BorderStyle::Sizable:
      break;
  }
  return flags;
}

}  // namespace

// The client area: controls lie on it; the window's own mouse events come from it.
class ClientArea : public QWidget {
 public:
  explicit ClientArea(Form& form) : form_(form) { setMouseTracking(true); }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // A press that a control let through is that control's, not the window's.
    if (childAt(event->position().toPoint())) return;
    int button = buttonsOf(event->button());
    int shift = shiftState(event->modifiers());
    int x = toTwips(event->position().toPoint().x()), y = toTwips(event->position().toPoint().y());
    form_.program().dispatch([&] { form_.Form_MouseDown(button, shift, x, y); });
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    int buttons = buttonsOf(event->buttons());
    int shift = shiftState(event->modifiers());
    int x = toTwips(event->position().toPoint().x()), y = toTwips(event->position().toPoint().y());
    form_.program().dispatch([&] { form_.Form_MouseMove(buttons, shift, x, y); });
  }

 private:
  Form& form_;
};

FormWindow::FormWindow(Form& form, QWidget* clientArea)
    : QWidget(nullptr, flagsFor(form.design_)), form_(form), clientArea_(clientArea) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(clientArea_);
  if (form.design_.borderStyle != BorderStyle::Sizable)
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QMenuBar* FormWindow::menuBar() {
  if (!menuBar_) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
  }
  return menuBar_;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The window goes away only through its unload, which may refuse.
  event->ignore();
  Form& form = form_;
  form.program().dispatch([&form] { form.unloadFrom(UnloadMode::FormControlMenu); });
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    Form& form = form_;
    form.program().dispatch([&form] { form.Form_Resize(); });
  }
}

Form::Form(Program& program, QString name, Design design)
    : program_(program), name_(std::move(name)), design_(std::move(design)) {}

Form::~Form() {
  if (window_) delete window_.data();
}

void Form::add(Control* control) {
  controls_.push_back(control);
}

void Form::Load() {
  if (loaded_) return;
  loaded_ = true;
  caption_ = design_.caption;
  rightToLeft_ = design_.rightToLeft;
  enabled_ = true;
  positioned_ = false;
  for (Control* control : controls_) control->resetToDesign();
  build();
  Form_Load();
}

void Form::build() {
  auto* client = new ClientArea(*this);
  client->setFixedSize(toPixels(design_.client.width), toPixels(design_.client.height));
  if (design_.backColor.isValid()) {
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, design_.backColor);
    client->setPalette(palette);
  }
  if (!design_.picture.isNull()) {
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setBrush(QPalette::Window, QBrush(design_.picture));
    client->setPalette(palette);
  }
  window_ = new FormWindow(*this, client);
  window_->setObjectName(name_);
  window_->setFont(makeFont(design_.font));
  window_->setLayoutDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
  window_->setWindowTitle(directed(caption_, window_->layoutDirection()));
  if (!design_.icon.isNull()) window_->setWindowIcon(design_.icon);
  for (Control* control : controls_) control->build(*window_);
}

void Form::Show() {
  Load();
  if (!window_) return;
  if (!positioned_) {
    positioned_ = true;
    window_->adjustSize();
    if (design_.startUpPosition == StartUpPosition::Manual) {
      window_->move(toPixels(design_.client.left), toPixels(design_.client.top));
    } else if (design_.startUpPosition == StartUpPosition::CenterScreen) {
      if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window_->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window_->move(frame.topLeft());
      }
    }
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
  if (!window_->focusWidget()) focusFirstControl();
}

void Form::focusFirstControl() {
  // The first control of the design that takes the keyboard gets it.
  for (Control* control : controls_) {
    auto* visual = dynamic_cast<VisualControl*>(control);
    QWidget* widget = visual ? visual->live() : nullptr;
    if (widget && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
        widget->isVisibleTo(window_)) {
      widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void Form::Hide() {
  Load();
  if (window_) window_->hide();
}

void Form::Unload() {
  unloadFrom(UnloadMode::FormCode);
}

void Form::unloadFrom(UnloadMode mode) {
  if (!loaded_) return;
  bool cancel = false;
  Form_QueryUnload(cancel, mode);
  if (cancel || !loaded_) return;
  Form_Unload(cancel);
  if (cancel || !loaded_) return;
  loaded_ = false;
  ++generation_;
  for (Control* control : controls_) control->teardown();
  if (FormWindow* window = window_.data()) {
    window_ = nullptr;
    window->hide();
    window->deleteLater();
  }
}

bool Form::Visible() {
  Load();
  return window_ && window_->isVisible();
}

void Form::setVisible(bool visible) {
  if (visible)
    Show();
  else
    Hide();
}

QString Form::Caption() {
  Load();
  return caption_;
}

void Form::setCaption(const QString& caption) {
  Load();
  caption_ = caption;
  if (window_) window_->setWindowTitle(directed(caption_, window_->layoutDirection()));
}

bool Form::RightToLeft() {
  Load();
  return rightToLeft_;
}

void Form::setRightToLeft(bool rightToLeft) {
  Load();
  rightToLeft_ = rightToLeft;
  if (!window_) return;
  window_->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  window_->setWindowTitle(directed(caption_, window_->layoutDirection()));
  for (Control* control : controls_) control->directionChanged();
}

bool Form::Enabled() {
  Load();
  return enabled_;
}

void Form::setEnabled(bool enabled) {
  Load();
  enabled_ = enabled;
  if (window_) window_->setEnabled(enabled);
}

WindowState Form::windowState() {
  Load();
  Qt::WindowStates state = window_ ? window_->windowState() : Qt::WindowNoState;
  if (state & Qt::WindowMinimized) return WindowState::Minimized;
  if (state & Qt::WindowMaximized) return WindowState::Maximized;
  return WindowState::Normal;
}

void Form::setWindowState(WindowState state) {
  Load();
  if (!window_) return;
  switch (state) {
    case WindowState::Normal:
      window_->setWindowState(Qt::WindowNoState);
      break;
    case WindowState::Minimized:
      window_->setWindowState(Qt::WindowMinimized);
      break;
    case WindowState::Maximized:
      window_->setWindowState(Qt::WindowMaximized);
      break;
  }
}

int Form::Left() {
  Load();
  return window_ ? toTwips(window_->x()) : 0;
}

int Form::Top() {
  Load();
  return window_ ? toTwips(window_->y()) : 0;
}

void Form::Move(int left, int top) {
  Load();
  positioned_ = true;
  if (window_) window_->move(toPixels(left), toPixels(top));
}

QIcon Form::Icon() {
  Load();
  return design_.icon;
}

void Form::Refresh() {
  Load();
  if (window_) window_->update();
}

void Form::PopupMenu(MenuItem& menu) {
  Load();
  if (MenuItem* chosen = prompter().popup(*this, menu)) chosen->choose();
}

void Form::postMouseMove(int button, int shift, int x, int y) {
  if (!loaded_) return;
  program_.dispatch([&] { Form_MouseMove(button, shift, x, y); });
}

FormWindow* Form::window() {
  Load();
  return window_.data();
}

}  // namespace rt
