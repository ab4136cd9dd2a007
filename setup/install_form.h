#pragma once

#include "platform/forms/controls.h"
#include "setup/setup_program.h"

namespace setup {

// The installer's only window.
class Form1 : public rt::Form {
 public:
  using ProgramType = SetupProgram;
  explicit Form1(SetupProgram& program);

  rt::PictureBox Picture1;
  rt::Shape Shape1;
  rt::Image Image1;
  rt::Image Image2;
  rt::Label Label2;
  rt::CommandButton Command1;

  void Command1_Click();

 private:
  SetupProgram& app_;
};

}  // namespace setup
