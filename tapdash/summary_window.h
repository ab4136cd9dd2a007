#pragma once

#include "platform/forms/controls.h"
#include "tapdash/tapdash_program.h"
#include "tapdash/texts.h"

namespace tapdash {

class GameWindow;
class BetWindow;

// What the Hebrew and the English summary differ in.
struct SummaryTexts {
  QString name;
  QString caption;
  QString timeCaption, unit;
  rt::Rect timeCaptionPlace, unitPlace;  // on either side of the time, as the language reads
  QString continueCaption, continueTip;
  QString quitCaption, quitTip;
  QString adviceCaption, adviceTip;
  QString criticismCaption, criticismTip;
  QString gambleCaption, gambleTip;
  QString startPath;  // the game's instruction on the Start path; empty leaves it
  QString continuePath;
  QString underThirty;
  Message advice, criticismAtTen, criticismBad, criticismGood, gambleWarning;
};

// The end-of-turn summary: it judges the turn's time and leads back into the game.
class SummaryWindow : public rt::Form {
 public:
  using ProgramType = Tapdash;

 private:
  const SummaryTexts& texts_;

 public:
  rt::Label Label1;
  rt::Label Label2;
  rt::Label Label3;
  rt::CommandButton OKButton;
  rt::CommandButton CancelButton;
  rt::CommandButton Command1;
  rt::CommandButton Command2;
  rt::CommandButton Command3;

  void OKButton_Click();
  void CancelButton_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

 protected:
  SummaryWindow(Tapdash& app, const SummaryTexts& texts);
  virtual GameWindow& game() = 0;
  virtual BetWindow& bet() = 0;

  void Form_Load() override;
  void Form_QueryUnload(bool& cancel, rt::UnloadMode mode) override;

 private:
  double gameTime();
};

}  // namespace tapdash
