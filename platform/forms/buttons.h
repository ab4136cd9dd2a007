#pragma once

#include <QPixmap>

#include "platform/forms/appearance.h"
#include "platform/forms/control.h"

namespace rt {

struct CommandButtonDesign {
  QString caption;
  QPixmap picture;  // a picture button shows it, with its caption if any
  Appearance look;
  bool isDefault = false;  // Return presses it
  bool isCancel = false;   // Escape presses it
};

class CommandButton : public CaptionedControl<CommandButtonDesign> {
 public:
  CommandButton(Form& form, QString name, Common common, Design design = {});

  // The user presses the button.
  void click();
  bool isDefaultButton() const { return current_.isDefault; }
  bool isCancelButton() const { return current_.isCancel; }

  Event onClick;

 private:
  QWidget* createWidget(QWidget* parent) override;
  void showCaption(QWidget* widget, const QString& shown) override;
};

struct CheckBoxDesign {
  QString caption;
  Appearance look;
  int value = 0;
};

// Value 0 cleared, 1 checked, 2 greyed.
class CheckBox : public CaptionedControl<CheckBoxDesign> {
 public:
  CheckBox(Form& form, QString name, Common common, Design design = {});

  int Value() const;
  // Setting a new state from code runs the click handling, as a user's click does.
  void setValue(int value);
  // The user clicks the box.
  void click();

  Event onClick;

 private:
  QWidget* createWidget(QWidget* parent) override;
  void showCaption(QWidget* widget, const QString& shown) override;
  void show();
};

struct OptionButtonDesign {
  QString caption;
  Appearance look;
  bool value = false;
};

// One of a group: the option buttons of one container exclude each other.
class OptionButton : public CaptionedControl<OptionButtonDesign> {
 public:
  OptionButton(Form& form, QString name, Common common, Design design = {});

  bool Value() const;
  // Selecting from code runs the click handling; clearing does not.
  void setValue(bool value);
  void click();

  Event onClick;

 private:
  QWidget* createWidget(QWidget* parent) override;
  void showCaption(QWidget* widget, const QString& shown) override;
  void select();
  void show();

  VisualControl* container_;
};

}  // namespace rt
