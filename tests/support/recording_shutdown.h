#pragma once

#include <utility>
#include <vector>

#include "platform/runtime/shutdown.h"

namespace support {

// Records each call's flags and reserved value and gives the scripted answer.
class RecordingShutdown : public rt::Shutdown {
 public:
  rt::ShutdownAnswer exitWindows(int flags, int reserved) override {
    calls.emplace_back(flags, reserved);
    return answer;
  }

  std::vector<std::pair<int, int>> calls;
  rt::ShutdownAnswer answer{true, {}};
};

}  // namespace support
