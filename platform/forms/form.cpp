#include "platform/forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/forms/buttons.h"
#include "platform/forms/control.h"
#include "platform/forms/keys.h"
#include "platform/forms/menu.h"
#include "platform/forms/program.h"
#include "platform/forms/prompter.h"
#include "platform/forms/text_direction.h"
#include "platform/runtime/services.h"

namespace rt {

namespace {

// Qt titles a window that has no title after the program's file, and window managers
// give it a name of their own: an empty caption shows as a blank title instead.
QString titleOf(const QString& caption) {
  return caption.isEmpty() ? QStringLiteral(" ") : caption;
}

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
  if (form.design_.keyPreview) qApp->installEventFilter(this);
}

void standOver(QWidget& window, QWidget* under) {
  if (!under) return;
  window.winId();
  under->winId();
  window.windowHandle()->setTransientParent(under->windowHandle());
}

bool FormWindow::showsInTaskbar() const {
  return form_.design_.showInTaskbar;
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
  // A disabled window refuses its close box, as it refuses every other input.
  if (!form_.enabled_) return;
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

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // Keys no control took; with key preview the filter has seen them already.
  if (!form_.design_.keyPreview) form_.keyDown(event);
  if (!form_.pressDialogButton(event->key())) QWidget::keyPressEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  // Every event of the program passes here: keys are told apart first.
  if (event->type() != QEvent::KeyPress) return false;
  // A key a control leaves passes on to its parents; only its first receiver counts.
  QWidget* first = focusWidget() ? focusWidget() : this;
  if (watched == first && isEnabled()) form_.keyDown(static_cast<QKeyEvent*>(event));
  return false;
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
  backColor_ = design_.backColor;
  mousePointer_ = MousePointer::Default;
  positioned_ = false;
  shown_ = false;
  icon_ = design_.icon;
  for (Control* control : controls_) control->resetToDesign();
  build();
  Form_Load();
}

void Form::build() {
  auto* client = new ClientArea(*this);
  client->setFixedSize(toPixels(design_.client.width), toPixels(design_.client.height));
  window_ = new FormWindow(*this, client);
  applyBackColor();
  if (!design_.picture.isNull()) {  // drawn over the back colour
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setBrush(QPalette::Window, QBrush(design_.picture));
    client->setPalette(palette);
  }
  window_->setObjectName(name_);
  window_->setFont(makeFont(design_.font));
  window_->setLayoutDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
  // The title is the caption itself: the window manager shows it and finds windows by it.
  window_->setWindowTitle(titleOf(caption_));
  if (!icon_.isNull()) window_->setWindowIcon(icon_);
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
  if (!shown_) {
    shown_ = true;
    Form_Shown();
  }
}

void Form::Show(Form& owner) {
  Load();
  if (window_) standOver(*window_, owner.window());
  Show();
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
  if (window_) window_->setWindowTitle(titleOf(caption_));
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

// The original platform's title bar with fixed frame, and its menu bar, in twips: outer
// heights set by a program cut the client area where its design expects.
static constexpr int kFrameTwips = 405;
static constexpr int kMenuBarTwips = 300;

int Form::frameAllowance() {
  const bool menuBar = window_ && window_->findChild<QMenuBar*>();
  return kFrameTwips + (menuBar ? kMenuBarTwips : 0);
}

int Form::Height() {
  Load();
  if (!window_) return 0;
  return toTwips(window_->clientArea()->height()) + frameAllowance();
}

void Form::setHeight(int twips) {
  Load();
  if (!window_) return;
  window_->clientArea()->setFixedHeight(std::max(0, toPixels(twips - frameAllowance())));
  window_->adjustSize();
}

QIcon Form::Icon() {
  Load();
  return icon_;
}

void Form::setIcon(const QIcon& icon) {
  Load();
  icon_ = icon;
  if (!window_) return;
  window_->setWindowIcon(icon);
  // X11 would send the new icon only with the next repaint.
  QGuiApplication::sync();
}

QColor Form::BackColor() {
  Load();
  return backColor_;
}

void Form::setBackColor(const QColor& color) {
  Load();
  backColor_ = color;
  applyBackColor();
}

void Form::applyBackColor() {
  if (!window_ || !backColor_.isValid()) return;
  QWidget* client = window_->clientArea();
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, backColor_);
  client->setPalette(palette);
}

MousePointer Form::mousePointer() {
  Load();
  return mousePointer_;
}

void Form::setMousePointer(MousePointer pointer) {
  Load();
  mousePointer_ = pointer;
  applyMousePointer();
}

void Form::applyMousePointer() {
  if (!window_) return;
  if (mousePointer_ == MousePointer::Custom)
    window_->setCursor(design_.mouseIcon);
  else
    window_->unsetCursor();
}

void Form::keyDown(QKeyEvent* event) {
  if (!loaded_) return;
  int code = keyCodeOf(event->key());
  if (code == 0) return;
  int shift = shiftState(event->modifiers());
  program_.dispatch([&] { Form_KeyDown(code, shift); });
}

bool Form::pressDialogButton(int key) {
  bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!loaded_ || (!isReturn && key != Qt::Key_Escape)) return false;
  for (Control* control : controls_) {
    auto* button = dynamic_cast<CommandButton*>(control);
    if (!button || !(isReturn ? button->isDefaultButton() : button->isCancelButton())) continue;
    if (!button->Visible() || !button->Enabled()) return false;
    button->click();
    return true;
  }
  return false;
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
