#pragma once

#include "platform/forms/controls.h"
#include "tapdash/tapdash_program.h"

namespace tapdash {

// What the Hebrew and the English about box differ in.
struct AboutTexts {
  QString name;
  QString description;
  QString sysInfoCaption;
  QString okCaption;
};

// The game's about box: its title and version from the program, and the system-information
// button every about box of the suite has.
class AboutWindow : public rt::Form {
 public:
  using ProgramType = Tapdash;

  rt::PictureBox picIcon;
  rt::Label lblTitle;
  rt::Label lblVersion;
  rt::Label lblDescription;
  rt::Line Line1;
  rt::Line Line2;
  rt::CommandButton cmdSysInfo;
  rt::CommandButton cmdOK;

  void cmdOK_Click();
  void cmdSysInfo_Click();

 protected:
  AboutWindow(Tapdash& app, const AboutTexts& texts);

  void Form_Load() override;
};

}  // namespace tapdash
