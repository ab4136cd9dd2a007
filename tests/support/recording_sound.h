#pragma once

#include <QStringList>
#include <memory>

#include "platform/runtime/sound.h"

namespace support {

// Records what the programs do with sound, in order: "load <path>", "play",
// "stop"; and whether a loaded sound is still held.
class RecordingSound : public rt::SoundOutput {
 public:
  std::unique_ptr<rt::Sound> load(const QString& nativePath) override;

  QStringList events;
  int held = 0;
};

}  // namespace support
