#include "main/schedule/time_report_popup.h"

#include "common/artwork.h"
#include "common/state_files.h"
#include "main/schedule/timer_window.h"
#include "main/shell/pictures.h"
#include "main/shell/switches.h"

namespace doralune {
namespace {

constexpr int kCountdownTicks = 60;

rt::VisualControl::Common box(int left, const QString& toolTip) {
  return {.rect = {left, 600, 855, 315}, .toolTip = toolTip};
}

rt::VisualControl::Common caption(int left) {
  return {.rect = {left, 300, 855, 255}};
}

const rt::TextBoxDesign kUsageBox{.text = "0", .alignment = Qt::AlignHCenter};

}  // namespace

Dialog::Dialog(Doralune& app)
    : rt::Form(app, "Dialog",
               {.caption = "Doralune",
                .client = {0, 0, 4200, 2400},
                .borderStyle = rt::BorderStyle::FixedDialog}),
      label1(*this, "label1", caption(3120), {.caption = "שניות", .alignment = Qt::AlignHCenter}),
      Label2(*this, "Label2", caption(2160), {.caption = "דקות", .alignment = Qt::AlignHCenter}),
      label3(*this, "label3", caption(1200), {.caption = "שעות", .alignment = Qt::AlignHCenter}),
      Label4(*this, "Label4", caption(240), {.caption = "ימים", .alignment = Qt::AlignHCenter}),
      Text1(*this, "Text1", box(3120, "שניות"), kUsageBox),
      Text2(*this, "Text2", box(2160, "דקות"), kUsageBox),
      Text3(*this, "Text3", box(1200, "שעות"), kUsageBox),
      Text4(*this, "Text4", box(240, "ימים"), kUsageBox),
      Command1(*this, "Command1",
               {.rect = {2760, 1200, 1215, 855}, .toolTip = "מראה לך כמה זמן עבר כל היום!"},
               {.picture = pictures::close()}),
      Check1(*this, "Check1", {.rect = {1320, 1440, 1215, 255}}, {.caption = "פעיל", .value = 1}),
      Timer1(*this, "Timer1", {.interval = 500}),
      Image1(*this, "Image1", {.rect = {240, 1200, 480, 480}},
             {.picture = common::artwork::productIcon().pixmap(32)}),
      app_(app) {
  Command1.onClick = [this] { Command1_Click(); };
  Check1.onClick = [this] { Check1_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Dialog::Form_Load() {
  ClearMainLabels(app_);
  Countdown = kCountdownTicks;
  Timer1.setEnabled(true);
}

void Dialog::Timer1_Timer() {
  Form1& timers = app_.form<Form1>();
  rt::ResumeNext on;
  on([&] { Text1.setText(timers.Label1.Caption()); });
  on([&] { Text2.setText(timers.Label2.Caption()); });
  on([&] { Text3.setText(timers.Label3.Caption()); });
  on([&] { Text4.setText(timers.Label4.Caption()); });
  on([&] { Command1.setCaption(QString::number(int(Countdown))); });
  on([&] { Countdown += -1; });
  if (Countdown == 0) {
    on([&] { Timer1.setEnabled(false); });
    on([&] { Unload(); });
  }
}

void Dialog::Command1_Click() {
  Timer1.setEnabled(false);
  Unload();
}

// However it closes, the pop-up gives the report's trigger back, unless the
// user switched the report off here.
void Dialog::Form_Unload(bool&) {
  if (Check1.Value() == 1) app_.form<Form1>().Timer2.setEnabled(true);
}

void Dialog::Check1_Click() {
  bool on = Check1.Value() == 1;
  app_.form<Form1>().switchTimeReport(on);
  WriteSwitch(common::dataFile(common::files::kTimeReportSwitch), on ? 1 : 2);
}

}  // namespace doralune
