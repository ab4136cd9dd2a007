#pragma once

#include "main/doralune_program.h"
#include "platform/controls.h"

// The banner window.
class Dialog1 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog1(Doralune& app);

 private:
  Doralune& app_;
};
