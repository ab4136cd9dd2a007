// The sound module: sound through Qt Multimedia.

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/desktop/module_entries.h"
#include "platform/runtime/sound.h"

namespace rt {
namespace {

class QtSound : public Sound {
 public:
  explicit QtSound(const QString& nativePath) {
    player_.setAudioOutput(&output_);
    player_.setSource(QUrl::fromLocalFile(nativePath));
  }
  ~QtSound() override { player_.stop(); }

  void play() override {
    player_.setPosition(0);
    player_.play();
  }
  void stop() override { player_.stop(); }

 private:
  QAudioOutput output_;
  QMediaPlayer player_;
};

class MultimediaOutput : public SoundOutput {
 public:
  std::unique_ptr<Sound> load(const QString& nativePath) override {
    return std::make_unique<QtSound>(nativePath);
  }
};

}  // namespace
}  // namespace rt

rt::SoundOutput* doralune_sound_output() {
  static rt::MultimediaOutput output;
  return &output;
}
