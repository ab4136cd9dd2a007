#pragma once

#include "downloader/download_state.h"
#include "platform/forms/program.h"

namespace downloader {

class Downloader : public rt::Program {
 public:
  Downloader();

  Ummmmm ummmmm;
};

}  // namespace downloader
