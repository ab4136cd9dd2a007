#pragma once

#include "main/doralune_program.h"
#include "platform/forms/form.h"

namespace doralune {
// Stays loaded, as the resident program's own windows do, so that closing the
// window under test ends nothing.
class StayingWindow : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit StayingWindow(Doralune& program)
      : rt::Form(program, "StayingWindow", {.client = {0, 0, 1500, 1500}}) {}
};

}  // namespace doralune
