#pragma once

#include "common/about_box.h"

namespace common {
// The compact about box of the poker game, the downloader and the question sender: the
// about box without links, its title and version line fixed by the program that shows it.
// Each program shows its own subclass below, whose design holds its texts.
class frmAboutD : public AboutBox {
 protected:
  frmAboutD(rt::Program& program, const QString& title, const QString& version);
  void Form_Load() override;
};

class PokerAbout : public frmAboutD {
 public:
  using ProgramType = rt::Program;
  explicit PokerAbout(rt::Program& program);
};

class DownloaderAbout : public frmAboutD {
 public:
  using ProgramType = rt::Program;
  explicit DownloaderAbout(rt::Program& program);
};

class FaqAbout : public frmAboutD {
 public:
  using ProgramType = rt::Program;
  explicit FaqAbout(rt::Program& program);
};

}  // namespace common
