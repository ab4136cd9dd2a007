#pragma once

#include "platform/appearance.h"
#include "platform/control.h"

namespace rt {

struct CommandButtonDesign {
  QString caption;
  Appearance look;
  bool isDefault = false;
};

class CommandButton : public VisualControl {
 public:
  using Design = CommandButtonDesign;

  CommandButton(Form& form, QString name, Common common, Design design = {});

  QString Caption() const;
  void setCaption(const QString& caption);
  // The user presses the button.
  void click();

  Event onClick;

 private:
  QWidget* createWidget(QWidget* parent) override;
  void resetOwnDesign() override { current_ = design_; }
  void applyDirection() override;

  Design design_;
  Design current_;
};

struct CheckBoxDesign {
  QString caption;
  Appearance look;
  int value = 0;
};

// Value 0 cleared, 1 checked, 2 greyed.
class CheckBox : public VisualControl {
 public:
  using Design = CheckBoxDesign;

  CheckBox(Form& form, QString name, Common common, Design design = {});

  int Value() const;
  // Setting a new state from code runs the click handling, as a user's click does.
  void setValue(int value);
  QString Caption() const;
  void setCaption(const QString& caption);
  // The user clicks the box.
  void click();

  Event onClick;

 private:
  QWidget* createWidget(QWidget* parent) override;
  void resetOwnDesign() override { current_ = design_; }
  void applyDirection() override;
  void show();

  Design design_;
  Design current_;
};

struct OptionButtonDesign {
  QString caption;
  Appearance look;
  bool value = false;
};

// One of a group: the option buttons of one container exclude each other.
class OptionButton : public VisualControl {
 public:
  using Design = OptionButtonDesign;

  OptionButton(Form& form, QString name, Common common, Design design = {});

  bool Value() const;
  // Selecting from code runs the click handling; clearing does not.
  void setValue(bool value);
  void click();

  Event onClick;

 private:
  QWidget* createWidget(QWidget* parent) override;
  void resetOwnDesign() override { current_ = design_; }
  void applyDirection() override;
  void select();
  void show();

  VisualControl* container_;
  Design design_;
  Design current_;
};

}  // namespace rt
