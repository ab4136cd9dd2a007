#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The time report pop-up: today's usage for 30 seconds, and the report's switch.
class Dialog : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog(Doralune& app);

  rt::Label label1;
  rt::Label Label2;
  rt::Label label3;
  rt::Label Label4;
  rt::TextBox Text1;
  rt::TextBox Text2;
  rt::TextBox Text3;
  rt::TextBox Text4;
  rt::CommandButton Command1;
  rt::CheckBox Check1;
  rt::Timer Timer1;
  rt::Image Image1;

  // Ticks left before the pop-up closes itself.
  rt::Int16 Countdown;

  void Command1_Click();
  void Check1_Click();

 private:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  void Timer1_Timer();

  Doralune& app_;
};

}  // namespace doralune
