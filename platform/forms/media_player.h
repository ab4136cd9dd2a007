#pragma once

#include <QString>
#include <memory>

#include "platform/forms/control.h"
#include "platform/runtime/sound.h"

namespace rt {

// The media player of a window: setting the file name loads the file and plays
// it; unloading the window stops it.
class MediaPlayer : public Control {
 public:
  MediaPlayer(Form& form, QString name);
  ~MediaPlayer() override;

  // A Windows path or a native absolute one; anything else, or a path that names
  // no file, leaves the player silent.
  void setFileName(const QString& fileName);
  // From the start.
  void Play();
  void Stop();

 private:
  void resetToDesign() override;
  void build(FormWindow&) override {}
  void teardown() override;
  void release();

  std::unique_ptr<Sound> sound_;
};

}  // namespace rt
