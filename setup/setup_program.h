#pragma once

#include "platform/forms/program.h"

namespace setup {

// The full installer writes every state file; the short build only the first part.
enum class Build { Full, Short };

class SetupProgram : public rt::Program {
 public:
  explicit SetupProgram(Build build);
  Build build() const { return build_; }

 private:
  Build build_;
};

}  // namespace setup
