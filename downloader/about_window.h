#pragma once

#include "common/compact_about_box.h"

namespace downloader {
// The downloader's about box: the compact one, with its title and version.
class DownloaderAbout : public common::frmAboutD {
 public:
  using ProgramType = rt::Program;
  explicit DownloaderAbout(rt::Program& program)
      : frmAboutD(program, QStringLiteral("Doralune Downloader"),
                  QStringLiteral("Version 1.1 (Me)")) {}
};

}  // namespace downloader
