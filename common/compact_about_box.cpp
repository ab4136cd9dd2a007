#include "common/compact_about_box.h"

namespace common {
frmAboutD::frmAboutD(rt::Program& program, const QString& title, const QString& version)
    : AboutBox(program, "frmAboutD", title, version) {}

void frmAboutD::Form_Load() {
  showUserNames();
}

}  // namespace common
