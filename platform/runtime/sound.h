#pragma once

#include <QString>
#include <memory>

namespace rt {

// One loaded sound file.
class Sound {
 public:
  virtual ~Sound() = default;
  // Plays from the start, once.
  virtual void play() = 0;
  virtual void stop() = 0;
};

// The machine's sound output.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Loads a native path that names an existing file.
  virtual std::unique_ptr<Sound> load(const QString& nativePath) = 0;
};

}  // namespace rt
