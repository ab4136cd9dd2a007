#pragma once

#include "main/doralune_program.h"
#include "platform/controls.h"

// The hidden timer window: the polling timers and the usage counters.
class Form1 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Form1(Doralune& app);

 private:
  Doralune& app_;
};
