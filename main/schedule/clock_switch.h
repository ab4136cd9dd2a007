#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The clock switch: turns the seconds clock on or off, now and at the next start.
class Dialog13 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog13(Doralune& app);

  rt::CommandButton Command1;
  rt::CommandButton Command2;

 private:
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();

  Doralune& app_;
};

}  // namespace doralune
