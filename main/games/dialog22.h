#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The games loading screen.
class Dialog22 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog22(Doralune& app);

 private:
  Doralune& app_;
};

}  // namespace doralune
