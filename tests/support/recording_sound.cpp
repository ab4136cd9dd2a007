#include "tests/support/recording_sound.h"

namespace support {

namespace {

class RecordedSound : public rt::Sound {
 public:
  explicit RecordedSound(RecordingSound& output) : output_(output) { ++output_.held; }
  ~RecordedSound() override { --output_.held; }
  void play() override { output_.events << QStringLiteral("play"); }
  void stop() override { output_.events << QStringLiteral("stop"); }

 private:
  RecordingSound& output_;
};

}  // namespace

std::unique_ptr<rt::Sound> RecordingSound::load(const QString& nativePath) {
  events << QStringLiteral("load ") + nativePath;
  return std::make_unique<RecordedSound>(*this);
}

}  // namespace support
