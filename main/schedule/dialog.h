#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The time report pop-up.
class Dialog : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog(Doralune& app);

 private:
  Doralune& app_;
};

}  // namespace doralune
