#pragma once

#include "common/about_box.h"

namespace common {
// The compact about box of the poker game, the downloader and the question sender: the
// about box without links, its title and version line fixed by the program that shows it.
// Each program shows its own subclass, whose design holds its texts.
class frmAboutD : public AboutBox {
 protected:
  frmAboutD(rt::Program& program, const QString& title, const QString& version);
  void Form_Load() override;
};

}  // namespace common
