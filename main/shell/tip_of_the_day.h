#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The tip of the day.
class frmTip : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit frmTip(Doralune& app);

  rt::PictureBox Picture1;
  rt::Label Label1;
  rt::Label Label2;
  rt::Line Line1;
  rt::Line Line2;
  rt::CommandButton cmdNextTip;
  rt::CommandButton cmdOK;

  // The number of the tip drawn last.
  rt::Variant TipNumber;

  void cmdNextTip_Click();
  void cmdOK_Click();

 private:
  void Form_Load() override;
};

}  // namespace doralune
