#pragma once

#include "platform/runtime/runtime_error.h"

namespace support {

// The runtime error number a step raises; 0 when it raises none.
template <class Step>
int errorOf(Step&& step) {
  try {
    step();
  } catch (const rt::RuntimeError& error) {
    return static_cast<int>(error.number());
  }
  return 0;
}

}  // namespace support
