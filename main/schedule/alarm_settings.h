#pragma once

#include "main/doralune_program.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/controls.h"

namespace doralune {
// The alarm settings: time, date or "*" for every day, note and sound.
class Dialog12 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog12(Doralune& app);

  rt::Frame Frame1;
  rt::TextBox Text1;
  rt::Frame Frame2;
  rt::TextBox Text2;
  rt::Label Label1;
  rt::TextBox Text3;
  rt::Frame Frame3;
  rt::TextBox Text4;
  rt::CommandButton Command1;
  rt::CommandButton Command2;
  rt::CommandButton Command3;
  rt::CommonDialog CommonDialog1;
  rt::Shape Shape1;

 private:
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

  Doralune& app_;
};

}  // namespace doralune
