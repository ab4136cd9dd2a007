#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The countdown before the computer shuts down, restarts or logs off.
class Dialog19 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog19(Doralune& app);

  rt::Label Label1;
  rt::ProgressBar Pb1;
  rt::Timer Timer1;
  rt::Timer Timer2;
  rt::CommandButton Command1;
  rt::Image Image1;

  rt::Int16 BarValue;
  rt::Variant Action;  // exit.sys as read at load

 private:
  void Form_Load() override;
  void Timer1_Timer();
  void Command1_Click();
  void Label1_Click();
  void takeAction(int flags, int reserved);
  void cancel();

  Doralune& app_;
};

}  // namespace doralune
