#pragma once

#include "main/doralune_program.h"
#include "platform/forms/controls.h"

namespace doralune {
// The hidden timer window: the polling timers and the usage counters. It stays
// loaded for the whole run; other windows switch its timers and read its labels.
class Form1 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Form1(Doralune& app);

  rt::Timer ProgramRun;
  rt::Timer TimerMes;
  rt::Timer Timer6;
  rt::Timer Timer5;
  rt::Timer Timer4;
  rt::Timer Timer3;
  rt::Timer Timer2;
  rt::Timer Timer1;
  rt::Label Label1;
  rt::Label Label2;
  rt::Label Label3;
  rt::Label Label4;
  rt::Label Label5;
  rt::Label Label6;
  rt::Label label8;
  rt::Label label9;
  rt::Label Tis;
  rt::Label Label7;
  rt::TextBox Text1;
  rt::TextBox Text2;
  rt::CommandButton Command1;
  rt::CommandButton Command2;

  // Today's use, kept in min, sec, hours and days.
  rt::Int16 UsageSeconds;
  rt::Int16 UsageMinutes;
  rt::Int16 UsageHours;
  rt::Int16 UsageDays;
  rt::Int16 UsageMonths;
  rt::Int16 UsageYears;

  // The time report's timers: on, the usage count runs and the report comes; off, only the
  // report stops. The caller stores the switch.
  void switchTimeReport(bool on);

 private:
  void Form_Load() override;
  void checkPresence();
  void loadUsageCounters(rt::ResumeNext& on);
  void resetUsageCounters(rt::ResumeNext& on);
  void writeUsageFiles();
  void openTimeReport();

  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  void Timer4_Timer();
  void Timer5_Timer();
  void Timer6_Timer();
  void TimerMes_Timer();
  void ProgramRun_Timer();
  void Command1_Click();
  void Command2_Click();

  Doralune& app_;
};

}  // namespace doralune
