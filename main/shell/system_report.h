#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"
#include "platform/forms/tab_strip.h"

namespace doralune {
// The system report: the version, where the program was installed from, and
// the diskette update.
class Dialog25 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog25(Doralune& app);

  rt::TabStrip TabStrip1;
  rt::Frame Frame2;
  rt::Label Label3;
  rt::CommandButton Command1;
  rt::Frame Frame1;
  rt::Label Label2;
  rt::Label Label1;
  rt::CommandButton Command2;

  void Command1_Click();
  void Command2_Click();

 private:
  void Form_Load() override;

  Doralune& app_;
};

}  // namespace doralune
