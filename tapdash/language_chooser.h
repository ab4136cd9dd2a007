#pragma once

#include "platform/forms/controls.h"
#include "tapdash/tapdash_program.h"

namespace tapdash {

// The language chooser, the start-up window: it reveals itself step by step, switches its
// own texts once, and opens the splash of the chosen language.
class Form4 : public rt::Form {
 public:
  using ProgramType = Tapdash;
  explicit Form4(Tapdash& app);

  rt::Label Label1;
  rt::Label Label2;
  rt::Label Label3;
  rt::CommandButton Command1;
  rt::CommandButton Command2;
  rt::CommandButton Command4;
  rt::CommandButton Command3;
  rt::Timer Timer1;
  rt::Timer Timer2;
  rt::Timer Timer3;
  rt::Timer Timer4;
  rt::MenuItem File;
  rt::MenuItem Quit;

  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  void Timer4_Timer();
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();
  void Command3_Click();
  void Quit_Click();

 private:
  // What both language buttons do besides their texts.
  void offerStartButtons(const QString& instruction, const QString& english, const QString& hebrew);
};

}  // namespace tapdash
