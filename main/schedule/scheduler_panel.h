#pragma once

#include <vector>

#include "main/doralune_program.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/controls.h"
#include "platform/forms/status_bar.h"

namespace doralune {
// The scheduler panel of the main menu window: the feature list, the time and date digit
// rows with a spinner under each digit, the switch, the shutdown action and the path box.
// Selecting a feature shows what is stored for it; each change is stored at once, in the
// feature's state file and the settings mirror. Its controls are the window's; its hints go
// to the window's status bar.
class SchedulerPanel {
 public:
  // The window may build its status bar after the panel: the panel only keeps it.
  SchedulerPanel(rt::Form& window, Doralune& app, rt::StatusBar& statusBar);

  // In the panel's keyboard order.
  rt::ListBox Li;
  rt::Label Label5;
  rt::TextBox Text1;
  rt::TextBox Text11;
  rt::Label Label1;
  rt::TextBox Text111;
  rt::TextBox Text1111;
  rt::Label Label6;
  rt::TextBox Text2;
  rt::TextBox Text22;
  rt::Label Label2;
  rt::TextBox Text222;
  rt::TextBox Text2222;
  rt::Label Label3;
  rt::TextBox Text22222;
  rt::TextBox Text222222;
  rt::VScrollBar VScroll1;
  rt::VScrollBar VScroll2;
  rt::VScrollBar VScroll3;
  rt::VScrollBar VScroll4;
  rt::VScrollBar V1;
  rt::VScrollBar V2;
  rt::VScrollBar V3;
  rt::VScrollBar V4;
  rt::VScrollBar V5;
  rt::VScrollBar V6;
  rt::CheckBox Ch1;
  rt::Label Label4;
  rt::ComboBox C1;
  rt::TextBox Text3;
  rt::CommandButton Command1;
  rt::CommonDialog CommonDialog1;

  rt::Variant ShutdownAction;  // exit.sys as the panel last read it

 private:
  void Li_Click();
  void Ch1_Click();
  void C1_Click();
  void Command1_Click();
  void Text1111_Change();
  void Text222222_Change();
  void Text3_Change();
  void timeBar(rt::VScrollBar& bar, rt::TextBox& box);
  void dateBar(rt::VScrollBar& bar, rt::TextBox& box);
  void enablePanel(int item);
  void loadFeature(int item, rt::ResumeNext& on);
  void fillTime(const rt::Variant& time);
  void fillDate(const rt::Variant& date);
  void emptyBoxes();
  void saveTime(bool switchTimer = true);
  void saveDate();
  void writeMessageDate();
  void pickAlarmSound();
  void pickProgram();
  std::vector<rt::TextBox*> timeBoxes();
  std::vector<rt::TextBox*> dateBoxes();
  // Set while a selection fills the boxes: looking at a feature stores nothing.
  bool filling_ = false;

  Doralune& app_;
  rt::StatusBar& Sb1;  // the window's
};

}  // namespace doralune
