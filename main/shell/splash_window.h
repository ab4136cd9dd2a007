#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The splash window. Its load reads the settings into the settings mirror and
// switches the polling timers from the stored switches; its timers fill the bar
// and then lead on to the user-details window or close the splash.
class Dialog2 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog2(Doralune& app);

  rt::Image Image1;
  rt::Image Image2;
  rt::Label Label2;
  rt::Label Label4;
  rt::Label Label1;
  rt::ProgressBar Pb1;
  rt::Timer Timer3;
  rt::Timer Timer2;
  rt::Timer Timer1;

  // The bar's next value; kept when the splash is closed and loaded again.
  rt::Int16 SplashProgress;

 private:
  void Form_Load() override;
  void Timer3_Timer();
  void Timer2_Timer();
  void Timer1_Timer();
  void switchTimersOff();

  Doralune& app_;
};

}  // namespace doralune
