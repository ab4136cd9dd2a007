#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The games' loading screen: its bar fills in random steps, then the games menu opens.
class Dialog22 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog22(Doralune& app);

  rt::Label Label1;
  rt::ProgressBar Pb1;
  rt::Label Label2;
  rt::Image Image1;
  rt::Timer Timer1;

  rt::Int16 BarValue;

  void Timer1_Timer();

 private:
  void Form_Load() override;

  Doralune& app_;
};

}  // namespace doralune
