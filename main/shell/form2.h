#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The main menu window.
class Form2 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Form2(Doralune& app);

 private:
  Doralune& app_;
};

}  // namespace doralune
