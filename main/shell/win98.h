#pragma once

#include "main/doralune_program.h"
#include "platform/controls.h"

// The notice that the program works in its Windows 98 mode.
class Win98 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Win98(Doralune& app);

 private:
  Doralune& app_;
};
