#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The seconds clock window.
class Dialog10 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog10(Doralune& app);

  rt::Label Label1;
  rt::Timer Timer1;

 private:
  void Timer1_Timer();
};

}  // namespace doralune
