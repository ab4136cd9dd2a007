#pragma once

#include "common/compact_about_box.h"

namespace faq {
// The question sender's about box: the compact one, with its title and version.
class FaqAbout : public common::frmAboutD {
 public:
  using ProgramType = rt::Program;
  explicit FaqAbout(rt::Program& program)
      : frmAboutD(program, QStringLiteral("Doralune Faq Sender"),
                  QStringLiteral("Version 2.2.1 (Me)")) {}
};

}  // namespace faq
