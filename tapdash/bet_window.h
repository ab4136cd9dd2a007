#pragma once

#include "platform/forms/controls.h"
#include "tapdash/tapdash_program.h"
#include "tapdash/texts.h"

namespace tapdash {

class SummaryWindow;

// What the Hebrew and the English bet window differ in.
struct BetTexts {
  QString name;
  QString caption;
  rt::Rect client;
  int targetLeft;
  QString resultTip, resultCaption;
  rt::Rect resultCaptionPlace;  // beside the number, as the language reads
  QString betCaption, betTip;
  QString backCaption, backTip;
  QString directivesCaption;
  QString continueCaption, continueTip;
  QString loadMessage;
  QString rules;
  rt::MsgIcon rulesIcon;
  QString ready;
  QString stillRolling;
};

// The bet: a hidden target from 1 to 60, a number counting up to it, and the stopped number
// carried into the summary.
class BetWindow : public rt::Form {
 public:
  using ProgramType = Tapdash;

  // The next number to show, and the number Continue took; kept while the window is unloaded.
  rt::Int16 RollValue;
  rt::Int16 BetNumber;

 private:
  const BetTexts& texts_;

 public:
  rt::Label Label1;
  rt::Label Label2;
  rt::Label Label3;
  rt::Shape Shape1;
  rt::Shape Shape2;
  rt::CommandButton OKButton;
  rt::CommandButton CancelButton;
  rt::CommandButton Command1;
  rt::CommandButton Command2;
  rt::Timer Timer1;
  rt::Timer Timer2;

  void OKButton_Click();
  void CancelButton_Click();
  void Command1_Click();
  void Command2_Click();
  void Timer1_Timer();
  void Timer2_Timer();

 protected:
  BetWindow(Tapdash& app, const BetTexts& texts);
  virtual SummaryWindow& summary() = 0;

  void Form_Load() override;
  void Form_QueryUnload(bool& cancel, rt::UnloadMode mode) override;
};

}  // namespace tapdash
