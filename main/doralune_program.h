#pragma once

#include "main/shell/settings_mirror.h"
#include "platform/forms/program.h"

namespace doralune {
// The resident program: its windows, and the settings mirror they share.
class Doralune : public rt::Program {
 public:
  // The version comment that the splash, the tray tip and the about box show.
  static constexpr const char* kVersionComment = "5.0 Me";

  Doralune();

  Module1 module1;
};

}  // namespace doralune
