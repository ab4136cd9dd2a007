#include "tapdash/code_dialog.h"

#include "tapdash/dialog_design.h"
#include "tapdash/game_window.h"
#include "tapdash/unlock_codes.h"

namespace tapdash {

CodeDialog::CodeDialog(Tapdash& app, const CodeTexts& texts)
    : rt::Form(app, texts.name, dialogDesign("Code Menu", texts.client)),
      texts_(texts),
      Label1(*this, "Label1", {.rect = {120, 120, 3000, 255}}, {.caption = texts.prompt}),
      Text1(*this, "Text1", {.rect = {120, 480, 3000, 315}, .toolTip = texts.codeTip}),
      Command2(*this, "Command2", {.rect = {120, 960, 1215, 375}, .toolTip = texts.okTip},
               {.caption = texts.okCaption, .isDefault = true}),
      Command1(*this, "Command1", {.rect = {1905, 960, 1215, 375}, .toolTip = texts.cancelTip},
               {.caption = texts.cancelCaption, .isCancel = true}) {
  Text1.onChange = [this] { Text1_Change(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void CodeDialog::Form_Load() {
  GameWindow& window = game();
  window.setEnabled(false);
  squareWasMoving_ = window.Timer1.Enabled();
  countWasRunning_ = window.Timer2.Enabled();
  window.Timer1.setEnabled(false);
  window.Timer2.setEnabled(false);
}

// The close box cancels, never leaving the game disabled and paused.
void CodeDialog::Form_QueryUnload(bool& cancel, rt::UnloadMode mode) {
  if (mode != rt::UnloadMode::FormControlMenu) return;
  cancel = true;
  Command1_Click();
}

void CodeDialog::Text1_Change() {
  Text1.setPasswordChar(u'*');
}

void CodeDialog::Command2_Click() {
  if (Text1.Text().isEmpty())
    rt::MsgBox(texts_.noCode, rt::MsgButtons::OK, rt::MsgIcon::Exclamation);
  const UnlockCodes codes = readUnlockCodes();
  const QString typed = Text1.Text();
  if (codes.level && typed == *codes.level) {
    game().height1.setEnabled(true);
    Text1.setText(QString());
    resumeGame();
    Unload();
  } else if (codes.options && typed == *codes.options) {
    game().options.setEnabled(true);
    resumeGame();
    Unload();
  } else {
    rt::MsgBox(texts_.wrongCode, rt::MsgButtons::OK, rt::MsgIcon::Critical);
    Text1.setText(QString());
  }
}

void CodeDialog::Command1_Click() {
  resumeGame();
  Unload();
}

// Puts the game's timers back as they were, so a paused turn goes on and an idle game stays
// idle.
void CodeDialog::resumeGame() {
  GameWindow& window = game();
  window.setEnabled(true);
  window.Timer1.setEnabled(squareWasMoving_);
  window.Timer2.setEnabled(countWasRunning_);
}

}  // namespace tapdash
