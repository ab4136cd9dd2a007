#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"
#include "platform/forms/tab_strip.h"

namespace doralune {
// The reset: puts the schedule, switch, usage and marker files back to their
// first values and starts the program afresh.
class Bugs1 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Bugs1(Doralune& app);

  rt::TabStrip TabStrip1;
  rt::Frame Frame1;
  rt::Label Label1;
  rt::ProgressBar Pb1;
  rt::CommandButton Command1;
  rt::CommandButton Command2;
  rt::Timer Timer1;

  // The bar's next value.
  rt::Int16 BarValue;

  void Command1_Click();
  void Command2_Click();

 private:
  void Timer1_Timer();
  void restart();
  void stopOnFailedWrite(const QString& path, const rt::RuntimeError& error);

  Doralune& app_;
};

}  // namespace doralune
