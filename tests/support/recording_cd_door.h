#pragma once

#include <QStringList>

#include "platform/desktop/cd_door.h"

namespace support {

// Records the door's moves, "open" and "closed", in order; a drive can be missing.
class RecordingCdDoor : public rt::CdDoor {
 public:
  bool open() override { return move("open"); }
  bool close() override { return move("closed"); }

  QStringList moves;
  bool driveMissing = false;

 private:
  bool move(const QString& to) {
    if (driveMissing) return false;
    moves << to;
    return true;
  }
};

}  // namespace support
