#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The games menu: picks a game from a list; only noughts and crosses plays here.
class Dialog21 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog21(Doralune& app);

  rt::Label Label1;
  rt::Label Label2;
  rt::PictureBox Picture1;
  rt::Shape Shape1;
  rt::ComboBox Combo1;
  rt::CommandButton Command1;
  rt::CommandButton Command2;
  rt::CommandButton Command3;
  rt::Image Image1;

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

 private:
  Doralune& app_;
};

}  // namespace doralune
