#pragma once

#include "main/doralune_program.h"
#include "platform/controls.h"

// The message manager.
class Dialog23 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog23(Doralune& app);

 private:
  Doralune& app_;
};
