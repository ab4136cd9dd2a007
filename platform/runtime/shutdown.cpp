#include "platform/runtime/shutdown.h"

#include "platform/runtime/services.h"

namespace rt {

ShutdownAnswer ExitWindowsEx(int flags, int reserved) {
  return shutdown().exitWindows(flags, reserved);
}

}  // namespace rt
