#include "platform/forms/buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/forms/form.h"

namespace rt {

namespace {
Qt::CheckState checkState(int value) {
  return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}
}  // namespace

CommandButton::CommandButton(Form& form, QString name, Common common, Design design)
    : CaptionedControl(form, std::move(name), common, design) {}

QWidget* CommandButton::createWidget(QWidget* parent) {
  QAbstractButton* button;
  if (current_.picture.isNull()) {
    auto* push = new QPushButton(parent);
    push->setAutoDefault(false);
    push->setDefault(current_.isDefault);
    button = push;
  } else {
    // A picture button shows its caption under the picture.
    auto* tool = new QToolButton(parent);
    tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tool->setIcon(current_.picture);
    tool->setIconSize(current_.picture.size());
    button = tool;
  }
  applyAppearance(button, current_.look);
  QObject::connect(button, &QAbstractButton::clicked, button, [this] { fire(onClick); });
  return button;
}

void CommandButton::showCaption(QWidget* widget, const QString& shown) {
  static_cast<QAbstractButton*>(widget)->setText(shown);
}

void CommandButton::click() {
  if (auto* button = static_cast<QAbstractButton*>(widget())) button->click();
}

CheckBox::CheckBox(Form& form, QString name, Common common, Design design)
    : CaptionedControl(form, std::move(name), common, design) {}

QWidget* CheckBox::createWidget(QWidget* parent) {
  auto* box = new QCheckBox(parent);
  applyAppearance(box, current_.look);
  QObject::connect(box, &QCheckBox::clicked, box, [this, box] {
    if (live() != box) return;
    current_.value = current_.value == 1 ? 0 : 1;
    show();
    fire(onClick);
  });
  box->setCheckState(checkState(current_.value));
  return box;
}

void CheckBox::show() {
  if (auto* box = static_cast<QCheckBox*>(live())) {
    QSignalBlocker quiet(box);
    box->setCheckState(checkState(current_.value));
  }
}

void CheckBox::showCaption(QWidget* widget, const QString& shown) {
  static_cast<QCheckBox*>(widget)->setText(shown);
}

int CheckBox::Value() const {
  touch();
  return current_.value;
}

void CheckBox::setValue(int value) {
  touch();
  if (current_.value == value) return;
  current_.value = value;
  show();
  raiseEvent(onClick);
}

void CheckBox::click() {
  if (auto* box = static_cast<QCheckBox*>(widget())) box->click();
}

OptionButton::OptionButton(Form& form, QString name, Common common, Design design)
    : CaptionedControl(form, std::move(name), common, design), container_(common.container) {}

QWidget* OptionButton::createWidget(QWidget* parent) {
  auto* button = new QRadioButton(parent);
  applyAppearance(button, current_.look);
  // Exclusion is kept here, so that code and the user clear the others alike.
  button->setAutoExclusive(false);
  button->setChecked(current_.value);
  QObject::connect(button, &QRadioButton::clicked, button, [this, button] {
    if (live() != button) return;
    bool wasSelected = current_.value;
    select();
    if (!wasSelected) fire(onClick);
  });
  return button;
}

void OptionButton::show() {
  if (auto* button = static_cast<QRadioButton*>(live())) {
    QSignalBlocker quiet(button);
    button->setChecked(current_.value);
  }
}

void OptionButton::select() {
  for (Control* control : form().controls()) {
    auto* other = dynamic_cast<OptionButton*>(control);
    if (other && other != this && other->container_ == container_ && other->current_.value) {
      other->current_.value = false;
      other->show();
    }
  }
  current_.value = true;
  show();
}

void OptionButton::showCaption(QWidget* widget, const QString& shown) {
  static_cast<QRadioButton*>(widget)->setText(shown);
}

bool OptionButton::Value() const {
  touch();
  return current_.value;
}

void OptionButton::setValue(bool value) {
  touch();
  if (!value) {
    current_.value = false;
    show();
    return;
  }
  bool wasSelected = current_.value;
  select();
  if (!wasSelected) raiseEvent(onClick);
}

void OptionButton::click() {
  if (auto* button = static_cast<QRadioButton*>(widget())) button->click();
}

}  // namespace rt
