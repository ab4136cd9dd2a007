#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The message manager.
class Dialog23 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog23(Doralune& app);

 private:
  Doralune& app_;
};

}  // namespace doralune
