#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The alarm settings window.
class Dialog12 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog12(Doralune& app);

 private:
  Doralune& app_;
};

}  // namespace doralune
