#include "common/frm_about_d.h"

namespace common {
frmAboutD::frmAboutD(rt::Program& program, const QString& title, const QString& version)
    : AboutBox(program, "frmAboutD", title, version) {}

void frmAboutD::Form_Load() {
  showUserNames();
}

PokerAbout::PokerAbout(rt::Program& program)
    : frmAboutD(program, "Doralune Poker", "Version 1.2.1 (Me)") {}

DownloaderAbout::DownloaderAbout(rt::Program& program)
    : frmAboutD(program, "Doralune Downloader", "Version 1.1 (Me)") {}

FaqAbout::FaqAbout(rt::Program& program)
    : frmAboutD(program, "Doralune Faq Sender", "Version 2.2.1 (Me)") {}

}  // namespace common
