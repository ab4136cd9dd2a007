#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The noughts-and-crosses window.
class Xo1 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Xo1(Doralune& app);

 private:
  Doralune& app_;
};

}  // namespace doralune
