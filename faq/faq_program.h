#pragma once

#include "platform/forms/program.h"

namespace faq {

class FaqProgram : public rt::Program {
 public:
  FaqProgram();
};

}  // namespace faq
