#pragma once

#include "main/doralune_program.h"
#include "platform/controls.h"

// The alarm's ringing window.
class Dialog11 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog11(Doralune& app);

 private:
  Doralune& app_;
};
