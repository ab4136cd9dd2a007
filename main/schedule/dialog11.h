#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The alarm's ringing window.
class Dialog11 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog11(Doralune& app);

 private:
  Doralune& app_;
};

}  // namespace doralune
