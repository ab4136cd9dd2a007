#pragma once

#include <array>

#include "platform/forms/controls.h"
#include "poker/cards.h"
#include "poker/evaluator.h"
#include "poker/pictures.h"
#include "poker/poker_program.h"

namespace poker {
// The table: the bet and the money, the hand with its Hold boxes, New and Draw,
// the hand's name and win, and below them the double-up round.
class frmPoc : public rt::Form {
 public:
  using ProgramType = Poker;
  explicit frmPoc(Poker& program);

  rt::CommandButton Command1;
  rt::ControlArray<rt::PictureBox> picF;
  rt::Label Label1;
  rt::TextBox txtBet;
  rt::TextBox txtTot;
  rt::ControlArray<rt::PictureBox> pic;
  rt::ControlArray<rt::TextBox> txtF;
  rt::ControlArray<rt::CheckBox> chkH;
  rt::CommandButton cmdNew;
  rt::CommandButton cmdDeal;
  rt::Label lblMess;
  rt::Label lblamt;
  rt::Frame fraDBL;
  rt::ControlArray<rt::PictureBox> pic1;
  rt::ControlArray<rt::TextBox> txtF1;
  rt::ControlArray<rt::OptionButton> optO;
  rt::CommandButton cmdDl;
  rt::TextBox txtDbl;
  rt::Timer Timer1;
  rt::ControlArray<rt::Image> imgSut;

  rt::Int16 WinAmount;
  bool DblPlayed = false;
  bool DblWon = false;
  bool DblLost = false;
  rt::Int16 IconStep;

  // The suit index beside each card's picture, kBlankSuit for none.
  std::array<int, kHandSize> handSuits;
  std::array<int, kHandSize> doubleUpSuits;

  // The hand as the table shows it.
  Hand hand();

 private:
  void Form_Shown() override;
  void Command1_Click();
  void cmdNew_Click();
  void cmdDeal_Click();
  void txtBet_Change();
  void txtBet_DblClick();
  void txtBet_KeyPress(int& keyAscii);
  void txtTot_KeyPress(int& keyAscii);
  void txtBet_LostFocus();
  void Timer1_Timer();
  void optO_Click(int index);
  void cmdDl_Click();

  void Suit();
  void Face();
  void PicType(const Holds& held);
  void Result();
  void DBLFACE();
  void DBLSUIT();
  void DBLPIC();

  void showHandSuit(int card, int suit);
  void showDoubleUpSuit(int card, int suit);
  void dealDealerCard();
  int chosenCard();
  void showMood(pictures::Mood mood);
  void askRestart(const QString& question);
  double money();
  void setMoney(double value);

  HandEvaluator evaluator_;
};

}  // namespace poker
