#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <Qt>
#include <functional>

#include "platform/forms/geometry.h"
#include "platform/forms/text_direction.h"

namespace rt {

class Form;
class FormWindow;
class Program;

using Event = std::function<void()>;

// Something a window is designed with: a control, a timer or a menu item. It
// lives as long as its window object; its live part exists while the window is
// loaded and is built again from the design values at every load.
class Control {
 public:
  Control(Form& form, QString name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& form() const { return form_; }
  const QString& name() const { return name_; }

 protected:
  // Any use of a control of an unloaded window loads the window first.
  void touch() const;
  bool windowLoaded() const;
  Qt::LayoutDirection direction() const;
  // An event from outside the program (the user, a socket): an entry point of the dispatcher.
  void fire(const Event& handler) const;
  // An event caused by code: runs inside the statement that caused it.
  static void raiseEvent(const Event& handler);

 private:
  friend class Form;
  virtual void resetToDesign() = 0;
  virtual void build(FormWindow& window) = 0;
  virtual void teardown() = 0;
  virtual void directionChanged() {}

  Form& form_;
  QString name_;
};

// A control with a place in the window.
class VisualControl : public Control {
 public:
  struct Common {
    Rect rect;
    VisualControl* container = nullptr;
    bool visible = true;
    bool enabled = true;
    QString toolTip;
  };

  VisualControl(Form& form, QString name, Common design);
  ~VisualControl() override;

  bool Visible() const;
  void setVisible(bool visible);
  bool Enabled() const;
  void setEnabled(bool enabled);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void setLeft(int twips);
  void setWidth(int twips);
  void setHeight(int twips);
  void Move(int left, int top, int width, int height);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);
  void SetFocus();

  // The live widget; loads the window.
  QWidget* widget() const;

  // The user moves the mouse over the control.
  void mouseMove();
  // Set before the window loads: the mouse is followed only over such controls.
  Event onMouseMove;

  friend class Form;

 protected:
  virtual QWidget* createWidget(QWidget* parent) = 0;
  virtual void resetOwnDesign() = 0;
  // Labels, images, shapes and lines lie below the windowed controls.
  virtual bool lightweight() const { return false; }
  // Runs once the widget stands at its place.
  virtual void built() {}
  QWidget* live() const { return widget_; }
  void applyGeometry();

 private:
  void resetToDesign() final;
  void build(FormWindow& window) final;
  void teardown() final;
  void directionChanged() override;
  virtual void applyDirection() {}

  Common design_;
  Common current_;
  QPointer<QWidget> widget_;
};

// A control whose state is its design values, put back at every load.
template <class D>
class DesignedControl : public VisualControl {
 public:
  using Design = D;

 protected:
  DesignedControl(Form& form, QString name, Common common, D design)
      : VisualControl(form, std::move(name), common), design_(design), current_(design) {}
  void resetOwnDesign() override { current_ = design_; }

  D design_;
  D current_;
};

// A control whose widget shows a caption, such as a button or a frame.
template <class D>
class CaptionedControl : public DesignedControl<D> {
 public:
  QString Caption() const {
    this->touch();
    return this->current_.caption;
  }
  void setCaption(const QString& caption) {
    this->touch();
    this->current_.caption = caption;
    applyDirection();
  }

 protected:
  using DesignedControl<D>::DesignedControl;
  virtual void showCaption(QWidget* widget, const QString& shown) = 0;

 private:
  void applyDirection() override {
    if (QWidget* widget = this->live())
      showCaption(widget, directed(this->current_.caption, this->direction()));
  }
  void built() override { applyDirection(); }
};

}  // namespace rt
