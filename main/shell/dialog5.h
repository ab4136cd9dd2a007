#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The first-run welcome window, which takes the user's details.
class Dialog5 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog5(Doralune& app);

 private:
  Doralune& app_;
};

}  // namespace doralune
