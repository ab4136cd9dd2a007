#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The message manager: writes the reminder's message and switches it; the same
// window pops up when the reminder comes.
class Dialog23 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog23(Doralune& app);

  rt::TextBox Text1;
  rt::CheckBox Check1;
  rt::CommandButton Command1;
  rt::Image Image1;

 private:
  void Form_Load() override;
  void Check1_Click();
  void Command1_Click();

  Doralune& app_;
};

}  // namespace doralune
