#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The first-run confirmation: shows the user's details and stores them for good.
class Dialog6 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog6(Doralune& app);

  rt::Image Image1;
  rt::Label Label1;
  rt::Label Label6;
  rt::Label Label2;
  rt::Label Label7;
  rt::Label Label3;
  rt::Label Label8;
  rt::Label Label4;
  rt::Label Label9;
  rt::Label Label5;
  rt::CommandButton Command1;

  void Command1_Click();

 private:
  void Form_Load() override;

  Doralune& app_;
};

}  // namespace doralune
