#pragma once

#include "platform/forms/appearance.h"
#include "platform/forms/control.h"

namespace rt {

struct TextBoxDesign {
  QString text;
  Appearance look;
  int maxLength = 0;  // 0: no limit
  bool multiLine = false;
  bool scrollBars = false;
  bool locked = false;
  bool border = true;
  Qt::Alignment alignment = Qt::AlignLeft;
  QChar passwordChar;  // null: the characters show
};

class TextBox : public DesignedControl<TextBoxDesign> {
 public:
  TextBox(Form& form, QString name, Common common, Design design = {});

  // Line breaks of a multi-line box read as CR LF.
  QString Text() const;
  // A text that really changes the box runs its change handling, as typing does;
  // a box with a maximum length keeps only that many characters.
  void setText(const QString& text);
  bool Locked() const;
  void setLocked(bool locked);
  QColor BackColor() const;
  void setBackColor(const QColor& color);
  QChar PasswordChar() const;
  // Shows every character of the box as `mask`; a null character shows them again.
  void setPasswordChar(QChar mask);

  // The user types `text` at the end of the box, one character at a time.
  void type(const QString& text);

  Event onChange;
  Event onClick;

 private:
  QWidget* createWidget(QWidget* parent) override;
  void applyDirection() override;
  void built() override { show(); }
  void show();
  void edited();
  QString limited(const QString& text) const;
};

}  // namespace rt
