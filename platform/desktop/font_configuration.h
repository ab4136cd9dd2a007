#pragma once

#include <thread>

namespace rt {

// Reads the machine's font configuration on a thread of its own while the program connects to
// the display, so that the first window's text does not wait for it.
class FontConfigurationReader {
 public:
  FontConfigurationReader();
  ~FontConfigurationReader();
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

  // Returns once the configuration is read.
  void wait();

 private:
  std::thread reader_;
};

}  // namespace rt
