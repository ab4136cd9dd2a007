#pragma once

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/forms/fonts.h"
#include "platform/forms/geometry.h"

class QMenuBar;

namespace rt {

class Control;
class MenuItem;
class Program;
class Form;

enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow };
enum class StartUpPosition { Manual, CenterScreen, WindowsDefault };
enum class WindowState { Normal, Minimized, Maximized };
enum class UnloadMode { FormControlMenu = 0, FormCode = 1 };
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum class MousePointer { Default, Custom };

// The top-level widget of a loaded window: an optional menu bar above a client
// area in which the controls lie at their design positions.
class FormWindow : public QWidget {
  Q_OBJECT
 public:
  FormWindow(Form& form, QWidget* clientArea);
  QWidget* clientArea() const { return clientArea_; }
  QMenuBar* menuBar();
  // Whether the window's design shows it in the taskbar; the desktop layer keeps it out if not.
  bool showsInTaskbar() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Form& form_;
  QWidget* clientArea_;
  QMenuBar* menuBar_ = nullptr;
};

// Keeps `window` above `under` as the window manager's transient for it, without making it
// `under`'s child: an unload of `under` while `window` is open does not take it along.
// Nothing when there is no `under`.
void standOver(QWidget& window, QWidget* under);

// A window of a program. One instance per class lives for the whole run; its
// variables keep their values across unloads, its controls do not.
class Form {
 public:
  struct Design {
    QString caption;
    Rect client;  // position of the window and size of its client area
    StartUpPosition startUpPosition = StartUpPosition::WindowsDefault;
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool showInTaskbar = true;
    bool rightToLeft = false;
    FontSpec font;
    QColor backColor;
    QIcon icon;
    QPixmap picture;    // drawn behind the controls, from the top left
    QCursor mouseIcon;  // the pointer shown while MousePointer is Custom
    // Key presses reach Form_KeyDown before the control that has the keyboard.
    bool keyPreview = false;
  };

  Form(Program& program, QString name, Design design);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Program& program() const { return program_; }
  const QString& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  // Changes at every unload: a handler can tell that its window went away.
  quint64 loadGeneration() const { return generation_; }

  void Load();
  void Show();
  // Shown owned by `owner`: it stays above that window.
  void Show(Form& owner);
  void Hide();
  void Unload();
  bool Visible();
  void setVisible(bool visible);
  QString Caption();
  void setCaption(const QString& caption);
  bool RightToLeft();
  void setRightToLeft(bool rightToLeft);
  bool Enabled();
  void setEnabled(bool enabled);
  WindowState windowState();
  void setWindowState(WindowState state);
  int Left();
  int Top();
  void Move(int left, int top);
  // The outer height: title bar, menu bar and frame included.
  int Height();
  void setHeight(int twips);
  QIcon Icon();
  void setIcon(const QIcon& icon);
  QColor BackColor();
  void setBackColor(const QColor& color);
  MousePointer mousePointer();
  void setMousePointer(MousePointer pointer);
  void Refresh();
  // Opens a top-level menu of this window as a popup; runs the chosen item.
  void PopupMenu(MenuItem& menu);

  // A mouse-move message sent to the window from outside, as the notification
  // area does.
  void postMouseMove(int button, int shift, int x, int y);

  // The live top-level widget; loads the window.
  FormWindow* window();
  const std::vector<Control*>& controls() const { return controls_; }
  bool rightToLeftNow() const { return rightToLeft_; }

 protected:
  virtual void Form_Load() {}
  // Once per load, when the window is first shown, standing at its place.
  virtual void Form_Shown() {}
  virtual void Form_QueryUnload(bool& /*cancel*/, UnloadMode /*mode*/) {}
  virtual void Form_Unload(bool& /*cancel*/) {}
  virtual void Form_Resize() {}
  virtual void Form_MouseDown(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
  virtual void Form_MouseMove(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
  virtual void Form_KeyDown(int /*keyCode*/, int /*shift*/) {}

 private:
  friend class Control;
  friend class FormWindow;
  friend class ClientArea;
  int frameAllowance();
  void add(Control* control);
  void build();
  void unloadFrom(UnloadMode mode);
  void focusFirstControl();
  void applyBackColor();
  void applyMousePointer();
  void keyDown(QKeyEvent* event);
  // Return presses the default button, Escape the cancel button.
  bool pressDialogButton(int key);

  Program& program_;
  QString name_;
  Design design_;
  std::vector<Control*> controls_;
  QPointer<FormWindow> window_;
  bool loaded_ = false;
  quint64 generation_ = 0;
  QString caption_;
  bool rightToLeft_ = false;
  bool enabled_ = true;
  bool positioned_ = false;
  bool shown_ = false;
  QIcon icon_;
  QColor backColor_;
  MousePointer mousePointer_ = MousePointer::Default;
};

}  // namespace rt
