#pragma once

#include "main/doralune_program.h"
#include "main/schedule/scheduler_panel.h"
#include "platform/desktop/web_browser.h"
#include "platform/forms/controls.h"
#include "platform/forms/status_bar.h"

namespace doralune {
// The main menu window: the menus of the suite, the scheduler panel and the
// status bar with the usage time, the panel's hints, the date and the clock.
class Form2 : public rt::Form {
 public:
  using ProgramType = Doralune;
  explicit Form2(Doralune& app);

  rt::MenuItem File;
  rt::MenuItem closing;
  rt::MenuItem line1;
  rt::MenuItem Exi;
  rt::MenuItem Softwares;
  rt::MenuItem ShaonM;
  rt::MenuItem Shaon;
  rt::MenuItem Nitrool;
  rt::MenuItem ShoutDown;
  rt::MenuItem Messs;
  rt::MenuItem line2;
  rt::MenuItem Ques;
  rt::MenuItem Rq;
  rt::MenuItem Wq;
  rt::MenuItem line3;
  rt::MenuItem Email321;
  rt::MenuItem SRM;
  rt::MenuItem line4;
  rt::MenuItem downloads;
  rt::MenuItem StartContinue;
  rt::MenuItem contDown;
  rt::MenuItem line5;
  rt::MenuItem Games;
  rt::MenuItem Menu1;
  rt::MenuItem line6;
  rt::MenuItem Xo;
  rt::MenuItem Stackle;
  rt::MenuItem Poker1;
  rt::MenuItem Td;
  rt::MenuItem Soli;
  rt::MenuItem line7;
  rt::MenuItem DFn;
  rt::MenuItem Tools;
  rt::MenuItem Tips;
  rt::MenuItem report;
  rt::MenuItem RTL;
  rt::MenuItem ShowInT;
  rt::MenuItem line8;
  rt::MenuItem Hide;
  rt::MenuItem Install;
  rt::MenuItem update;
  rt::MenuItem Prograss;
  rt::MenuItem line9;
  rt::MenuItem Bugs;
  rt::MenuItem WinDow;
  rt::MenuItem mInI;
  rt::MenuItem mAx;
  rt::MenuItem Shahzer;
  rt::MenuItem Moves;
  rt::MenuItem Changes;
  rt::MenuItem Help123;
  rt::MenuItem Homepage;
  rt::MenuItem Cone;
  rt::MenuItem line10;
  rt::MenuItem UpdatesM;
  rt::MenuItem BugsIvhoon;
  rt::MenuItem line11;
  rt::MenuItem Aboute;
  rt::MenuItem PopUp1;
  rt::MenuItem Homepage1;
  rt::MenuItem line12;
  rt::MenuItem showtips;
  rt::MenuItem rightleft;
  rt::MenuItem updatemit;
  rt::MenuItem about1;
  rt::MenuItem line13;
  rt::MenuItem Exit1;

  // Its controls follow the menus in the keyboard order.
  SchedulerPanel scheduler;

  rt::WebBrowser Wb1;
  rt::StatusBar Sb1;
  rt::Timer Timer4;
  rt::Timer Timer1;
  rt::Timer Timer2;
  rt::Timer Timer5;

  void closing_Click();
  void Exi_Click();
  void ShaonM_Click();
  void Shaon_Click();
  void Nitrool_Click();
  void ShoutDown_Click();
  void Messs_Click();
  void Rq_Click();
  void Wq_Click();
  void SRM_Click();
  void StartContinue_Click();
  void Menu1_Click();
  void Xo_Click();
  void Stackle_Click();
  void Poker1_Click();
  void Td_Click();
  void Soli_Click();
  void DFn_Click();
  void Tips_Click();
  void report_Click();
  void RTL_Click();
  void ShowInT_Click();
  void Hide_Click();
  void update_Click();
  void Prograss_Click();
  void Bugs_Click();
  void mInI_Click();
  void Shahzer_Click();
  void Moves_Click();
  void Homepage_Click();
  void Cone_Click();
  void UpdatesM_Click();
  void BugsIvhoon_Click();
  void Aboute_Click();
  void Homepage1_Click();
  void showtips_Click();
  void rightleft_Click();
  void updatemit_Click();
  void about1_Click();
  void Exit1_Click();

 private:
  // Where a launcher leaves this window.
  enum class AfterLaunch { UnloadBefore, UnloadAfter, StayOpen };

  void Form_Load() override;
  void Form_MouseDown(int button, int shift, int x, int y) override;
  void Timer4_Timer();
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer5_Timer();
  void wireMenus();
  void launch(const QString& program, const QString& testedPath, AfterLaunch after);
  void switchTips();
  void switchLayout();

  Doralune& app_;
};

}  // namespace doralune
