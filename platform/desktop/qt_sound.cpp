#include "platform/desktop/qt_sound.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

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

}  // namespace

std::unique_ptr<Sound> QtSoundOutput::load(const QString& nativePath) {
  return std::make_unique<QtSound>(nativePath);
}

}  // namespace rt
