#pragma once

#include "platform/forms/controls.h"
#include "tapdash/tapdash_program.h"

namespace tapdash {

class GameWindow;

// What the Hebrew and the English splash differ in.
struct SplashTexts {
  QString name;
  rt::Rect client;
  QString title;
  QString loading;
};

// The splash: the title, then the loading line, then the game window of its language.
class SplashWindow : public rt::Form {
 public:
  using ProgramType = Tapdash;

  rt::Label Label1;
  rt::Label Label2;
  rt::Timer Timer1;
  rt::Timer Timer2;
  rt::Timer Timer3;

  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();

 protected:
  SplashWindow(Tapdash& app, const SplashTexts& texts);
  virtual GameWindow& game() = 0;

  void Form_Load() override;
};

}  // namespace tapdash
