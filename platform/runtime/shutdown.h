#pragma once

#include <QString>

namespace rt {

struct ShutdownAnswer {
  bool accepted = false;
  QString reason;  // why it was refused
};

// Shutting the machine down, restarting it or logging the user off.
class Shutdown {
 public:
  // The flags of the three actions the programs ask for.
  static constexpr int kPowerOff = 1;
  static constexpr int kReboot = 0x13;
  static constexpr int kLogOff = 0x50;

  virtual ~Shutdown() = default;
  virtual ShutdownAnswer exitWindows(int flags, int reserved) = 0;
};

// ExitWindowsEx: asks the installed service; true when the call was accepted.
ShutdownAnswer ExitWindowsEx(int flags, int reserved);

}  // namespace rt
