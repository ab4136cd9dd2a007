#pragma once

#include "platform/runtime/sound.h"

namespace rt {

// Sound through Qt Multimedia on the default audio output, from the sound module, which the
// first sound loads. Without the module every sound is silent, as a file that cannot be played.
class QtSoundOutput : public SoundOutput {
 public:
  std::unique_ptr<Sound> load(const QString& nativePath) override;

 private:
  SoundOutput* module_ = nullptr;
};

}  // namespace rt
