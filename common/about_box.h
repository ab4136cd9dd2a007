#pragma once

#include "platform/forms/controls.h"

namespace common {
// What the full and the compact about box share: the picture, the title, the version line,
// the user's names and the two buttons. Any program can show them.
class AboutBox : public rt::Form {
 public:
  rt::Image Image1;
  rt::Label lblTitle;
  rt::Label Vers;
  rt::TextBox Text1;
  rt::CommandButton cmdOK;
  rt::CommandButton cmdSysInfo;

  void cmdOK_Click();
  void cmdSysInfo_Click();

 protected:
  AboutBox(rt::Program& program, const QString& name, const QString& title, const QString& version);

  // The user's first and last name, one space between, each as its file holds it.
  void showUserNames();
};

}  // namespace common
