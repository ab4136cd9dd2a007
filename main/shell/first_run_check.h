#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The first-run check: marks each detail given, asks for each one missing.
class Dialog7 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Dialog7(Doralune& app);

  rt::Label Label1;
  rt::Label Label2;
  rt::Label Label3;
  rt::Label Label4;
  rt::Label Label5;
  rt::Label X1;
  rt::Label X2;
  rt::Label X3;
  rt::Label X4;
  rt::Label V1;
  rt::Label V2;
  rt::Label V3;
  rt::Label V4;
  rt::ProgressBar Pb1;
  rt::Timer Timer1;
  rt::Timer Timer3;

  // One more for every check that finds a detail given.
  rt::Variant FilledCount;
  // The bar's next value.
  rt::Int16 BarValue;

 private:
  struct Detail;

  void Timer1_Timer();
  void Timer3_Timer();
  // False when the window went away while the user was asked.
  bool check(const Detail& detail);
  void moveOn();

  Doralune& app_;
};

}  // namespace doralune
