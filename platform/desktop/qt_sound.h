#pragma once

#include "platform/runtime/sound.h"

namespace rt {

// Sound through Qt Multimedia on the default audio output.
class QtSoundOutput : public SoundOutput {
 public:
  std::unique_ptr<Sound> load(const QString& nativePath) override;
};

}  // namespace rt
