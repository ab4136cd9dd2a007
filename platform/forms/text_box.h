#pragma once

#include "platform/forms/appearance.h"
#include "platform/forms/control.h"

namespace rt {

// The bars a multi-line box scrolls by; a box with the horizontal one keeps each line
// on one line and scrolls sideways, the others wrap.
enum class ScrollBars { None, Horizontal, Vertical, Both };

struct TextBoxDesign {
  QString text;
  Appearance look;
  int maxLength = 0;  // 0: no limit
  bool multiLine = false;
  ScrollBars scrollBars = ScrollBars::None;
  bool locked = false;
  bool border = true;
  Qt::Alignment alignment = Qt::AlignLeft;
  bool takesFocus = true;  // false: neither Tab nor a click puts the caret in it
  QChar passwordChar;      // null: the characters show
};

// A typed character as the runtime's key code; a handler sets it to 0 to discard
// the key, or to another code to type that character instead.
using KeyPressEvent = std::function<void(int& keyAscii)>;
// What pasted or dropped text the box keeps.
using PasteFilter = std::function<QString(const QString& incoming)>;

class TextBox : public DesignedControl<TextBoxDesign> {
 public:
  TextBox(Form& form, QString name, Common common, Design design = {});

  // Line breaks of a multi-line box read as CR LF.
  QString Text() const;
  // A text that really changes the box runs its change handling, as typing does;
  // a box with a maximum length keeps only that many characters.
  void setText(const QString& text);
  QColor BackColor() const;
  QChar PasswordChar() const;
  // Shows every character of the box as `mask`; a null character shows them again.
  void setPasswordChar(QChar mask);

  // The user types the printable `text` at the end of the box, one character at a
  // time, each through the key-press handling.
  void type(const QString& text);
  // The user pastes `text` where the caret is.
  void paste(const QString& text);
  void doubleClick();

  Event onChange;
  Event onClick;
  Event onDblClick;
  // Typed characters, Backspace (8), Enter (13) and Escape (27); not Delete or shortcuts.
  KeyPressEvent onKeyPress;
  // The focus moves to another control of the program.
  Event onLostFocus;
  PasteFilter pasteFilter;

 private:
  QWidget* createWidget(QWidget* parent) override;
  void applyDirection() override;
  void built() override { show(); }
  void show();
  void showReadingDirection();
  void edited();
  QString limited(const QString& text) const;
  int keyPressed(int keyAscii);
};

}  // namespace rt
