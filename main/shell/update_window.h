#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"
#include "platform/forms/tab_strip.h"

namespace doralune {
// The update window: an update from the diskette, from the CD or from the net.
class Update1 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Update1(Doralune& app);

  rt::TabStrip TabStrip1;
  rt::Frame Frame1;
  rt::ComboBox Combo1;
  rt::PictureBox Picture1;
  rt::PictureBox Picture2;
  rt::Frame Frame2;
  rt::TextBox Text1;
  rt::CommandButton Command1;
  rt::CommandButton Command2;

  // What the last door command answered.
  rt::Variant DoorResult;

  void Combo1_Click();
  void Command1_Click();
  void Command2_Click();

 private:
  Doralune& app_;
};

}  // namespace doralune
