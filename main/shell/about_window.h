#pragma once

#include "common/about_box.h"

namespace doralune {
// The resident program's about box: its version from the program's comments, and links to
// the product's pages.
class frmAbout : public common::AboutBox {
 public:
  using ProgramType = rt::Program;
  explicit frmAbout(rt::Program& program);

  rt::Label Label1;
  rt::Label Label4;
  rt::Label Label5;
  rt::Label Label6;

  void Label4_Click();
  void Label5_Click();
  void Label6_Click();

 protected:
  void Form_Load() override;
};

}  // namespace doralune
