#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The automatic shutdown's settings: the action, its time and its date.
class Dialog18 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog18(Doralune& app);

  rt::Frame Frame3;
  rt::ComboBox C1;
  rt::Frame Frame1;
  rt::TextBox Text1;
  rt::Frame Frame2;
  rt::TextBox Text2;
  rt::CommandButton Command3;
  rt::CommandButton Command1;
  rt::CommandButton Command2;
  rt::Label Label1;
  rt::Image Image1;
  rt::Image Image2;
  rt::Line Line1;

 private:
  void Form_Load() override;
  void Form_MouseMove(int button, int shift, int x, int y) override;
  void C1_Click();
  void Command3_Click();
  void Command1_Click();
  void Command2_Click();
  void Command1_MouseMove();
  void Text1_Click();
  void Text2_Click();
  void Text1_MouseMove();
  void Text2_MouseMove();

  Doralune& app_;
};

}  // namespace doralune
