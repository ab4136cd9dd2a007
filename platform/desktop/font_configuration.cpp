#include "platform/desktop/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace rt {

// Qt asks for the configuration at the first text it lays out, and finds it read.
FontConfigurationReader::FontConfigurationReader() : reader_([] { FcInit(); }) {}

FontConfigurationReader::~FontConfigurationReader() {
  wait();
}

void FontConfigurationReader::wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace rt
