#pragma once

#include <array>

#include "platform/forms/controls.h"
#include "tapdash/tapdash_program.h"
#include "tapdash/texts.h"

namespace tapdash {

class SummaryWindow;
class CodeDialog;

// What the Hebrew and the English game window differ in.
struct GameTexts {
  QString name;
  QString caption;
  rt::Rect client;
  rt::StartUpPosition position;
  rt::Rect square;  // design place and size
  rt::Rect counter;
  rt::Rect counterCaption;
  rt::Rect instruction;
  QString timeCaption;

  QString game, con, start, ng, exit;
  QString options, height1, ve, easy, vh, hard, vd;
  QString size, standart, small, large;
  QString other, cc, time, code1, color, back;
  std::array<QString, 7> colours;  // standard, black, blue, white, red, brown, green
  QString icon1;
  std::array<QString, 7> shapes;  // the same seven for the shape items
  QString help, directive, problems, wrote, atd;
  bool codeBeforeTime;  // order of the items under `other`
  bool marked;          // `cc` and `time` carry a check mark

  Message directiveBox, problemsBox, wroteBox;
  Message startBox, newGameBox, winBox;
  QString afterTurn;
  Message exitQuestion, exitYes, exitNo;
};

// The game window: the square jumps while the seconds count; a click on it ends the turn.
class GameWindow : public rt::Form {
 public:
  using ProgramType = Tapdash;

  // The turn's seconds; kept while the window is unloaded.
  rt::Int16 SecondsCount;

 private:
  const GameTexts& texts_;

 public:
  rt::PictureBox Picture1;
  rt::Timer Timer1;
  rt::Timer Timer2;
  rt::Label Label1;
  rt::Label Label2;
  rt::Label Label3;

  rt::MenuItem game, con, start, ng, exit;
  rt::MenuItem options, height1, ve, easy, vh, hard, vd;
  rt::MenuItem size, standart, small, large;
  rt::MenuItem other, cc, time, code1, color;
  rt::MenuItem back, standartcolor, black, blure, white, red, brown, green;
  rt::MenuItem icon1, s, b, blue2, w, r, br, g;
  rt::MenuItem help, directive, problems, wrote, atd;

  void start_Click();
  void con_Click();
  void ng_Click();
  void exit_Click();
  void Picture1_Click();
  void Timer1_Timer();
  void Timer2_Timer();
  void time_Click();
  void code1_Click();
  void directive_Click();
  void problems_Click();
  void wrote_Click();
  void atd_Click();

 protected:
  GameWindow(Tapdash& app, const GameTexts& texts);
  virtual SummaryWindow& summary() = 0;
  virtual CodeDialog& codeDialog() = 0;
  virtual rt::Form& about() = 0;

  void Form_Load() override;
  void Form_QueryUnload(bool& cancel, rt::UnloadMode mode) override;
  void Form_KeyDown(int keyCode, int shift) override;

 private:
  void setLevel(int intervalMs);
  void setSquareSize(int width, int height);
  void setBackground(const QColor& colour);
  // What Start and Continue share after their first steps.
  void beginCounting();
};

}  // namespace tapdash
