#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The first-run welcome window, which takes the user's details.
class Dialog5 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog5(Doralune& app);

  rt::Image Image1;
  rt::Image Image2;
  rt::Label Label1;
  rt::Label Label2;
  rt::Label Label3;
  rt::Label Label4;
  rt::Label Label5;
  rt::Frame Frame3;
  rt::TextBox Text1;
  rt::Frame Frame2;
  rt::TextBox Text2;
  rt::Frame Frame4;
  rt::TextBox Text3;
  rt::Frame Frame5;
  rt::TextBox Text4;
  rt::Frame Frame1;
  rt::CommandButton Command1;
  rt::CommandButton Command2;

  void Command1_Click();
  void Command2_Click();

 private:
  void Form_Load() override;
  void startWithWindows(rt::ResumeNext& on);

  Doralune& app_;
};

}  // namespace doralune
