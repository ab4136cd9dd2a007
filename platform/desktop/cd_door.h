#pragma once

#include <QString>

namespace rt {

// The door of the machine's CD drive.
class CdDoor {
 public:
  virtual ~CdDoor() = default;
  // False when there is no drive or it would not move.
  virtual bool open() = 0;
  virtual bool close() = 0;
};

// The first CD drive, /dev/cdrom, through the kernel's eject and close-tray requests.
class LinuxCdDoor : public CdDoor {
 public:
  bool open() override;
  bool close() override;
};

// The multimedia command strings "set CDAudio door open" and "set CDAudio door
// closed". 0 when done; any other command, or a door that does not move, is an
// error code.
long mciSendString(const QString& command);

}  // namespace rt
