#pragma once

#include "common/compact_about_box.h"

namespace poker {
// The poker game's about box: the compact one, with its title and version.
class PokerAbout : public common::frmAboutD {
 public:
  using ProgramType = rt::Program;
  explicit PokerAbout(rt::Program& program)
      : frmAboutD(program, QStringLiteral("Doralune Poker"), QStringLiteral("Version 1.2.1 (Me)")) {
  }
};

}  // namespace poker
