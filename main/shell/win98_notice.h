#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The notice that the program works in its Windows 98 mode; the user may ask
// not to see it again.
class Win98 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Win98(Doralune& app);

  rt::Label Label1;
  rt::Label Label2;
  rt::Label Label3;
  rt::CheckBox Check1;
  rt::CommandButton Command1;

 private:
  void Form_Load() override;
  void Check1_Click();
  void Command1_Click();
};

}  // namespace doralune
