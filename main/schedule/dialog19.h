#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The countdown before the computer shuts down.
class Dialog19 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog19(Doralune& app);

 private:
  Doralune& app_;
};

}  // namespace doralune
