#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The automatic shutdown settings window.
class Dialog18 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog18(Doralune& app);

 private:
  Doralune& app_;
};

}  // namespace doralune
