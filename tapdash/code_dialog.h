#pragma once

#include "platform/forms/controls.h"
#include "tapdash/tapdash_program.h"

namespace tapdash {

class GameWindow;

// What the Hebrew and the English code dialog differ in.
struct CodeTexts {
  QString name;
  rt::Rect client;
  QString prompt;
  QString codeTip;
  QString okCaption, okTip;
  QString cancelCaption, cancelTip;
  QString noCode;
  QString wrongCode;
};

// Typed codes unlock the level menu or the Options menu; the game waits while it is open.
class CodeDialog : public rt::Form {
 public:
  using ProgramType = Tapdash;

 private:
  const CodeTexts& texts_;
  // The game's timers as the dialog found them, put back when it closes.
  bool squareWasMoving_ = false;
  bool countWasRunning_ = false;

 public:
  rt::Label Label1;
  rt::TextBox Text1;
  rt::CommandButton Command2;
  rt::CommandButton Command1;

  void Text1_Change();
  void Command2_Click();
  void Command1_Click();

 protected:
  CodeDialog(Tapdash& app, const CodeTexts& texts);
  virtual GameWindow& game() = 0;

  void Form_Load() override;
  void Form_QueryUnload(bool& cancel, rt::UnloadMode mode) override;

 private:
  void resumeGame();
};

}  // namespace tapdash
