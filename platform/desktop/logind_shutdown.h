#pragma once

#include "platform/runtime/shutdown.h"

namespace rt {

// Power-off, reboot and log-off through systemd-logind on the system bus. When
// DORALUNE_SHUTDOWN_RECORD names a file, each accepted call appends a line
// "<PowerOff|Reboot|LogOff> <flags> <reserved>" there instead: a dry run.
class LogindShutdown : public Shutdown {
 public:
  static constexpr const char* kRecordVariable = "DORALUNE_SHUTDOWN_RECORD";

  ShutdownAnswer exitWindows(int flags, int reserved) override;
};

}  // namespace rt
