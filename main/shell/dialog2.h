#pragma once

#include "main/doralune_program.h"
#include "platform/controls.h"

// The splash window.
class Dialog2 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog2(Doralune& app);

 private:
  Doralune& app_;
};
