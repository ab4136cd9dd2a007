#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The time report switch.
class Dialog14 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog14(Doralune& app);

  rt::Frame Frame1;
  rt::OptionButton Option1;
  rt::OptionButton Option2;
  rt::CommandButton Command1;
  rt::Image Image1;

  void Command1_Click();

 private:
  void Form_Load() override;

  Doralune& app_;
};

}  // namespace doralune
