#include "main/schedule/time_report_switch.h"

#include "common/artwork.h"
#include "common/state_files.h"
#include "main/schedule/timer_window.h"
#include "main/shell/pictures.h"
#include "main/shell/switches.h"

namespace doralune {
namespace {
const QString kTimeReportSwitch = common::dataFile(common::files::kTimeReportSwitch);
}  // namespace

Dialog14::Dialog14(Doralune& app)
    : rt::Form(app, "Dialog14",
               {.caption = "Program Effects",
                .client = {0, 0, 3600, 1920},
                .borderStyle = rt::BorderStyle::FixedDialog}),
      Frame1(*this, "Frame1", {.rect = {240, 120, 2040, 1080}}, {.caption = "Showing Time"}),
      Option1(*this, "Option1", {.rect = {120, 300, 1800, 255}, .container = &Frame1},
              {.caption = "Enabled"}),
      Option2(*this, "Option2", {.rect = {120, 660, 1800, 255}, .container = &Frame1},
              {.caption = "Disabled"}),
      Command1(*this, "Command1", {.rect = {2520, 240, 840, 720}},
               {.picture = pictures::confirm()}),
      Image1(*this, "Image1", {.rect = {240, 1320, 480, 480}},
             {.picture = common::artwork::productIcon().pixmap(32)}),
      app_(app) {
  Command1.onClick = [this] { Command1_Click(); };
}

// An unreadable switch selects neither option, as any value but 1 and 2 does.
void Dialog14::Form_Load() {
  Module1& m = app_.module1;
  int on = 0;
  try {
    m.TimeReportSwitch = common::ReadStateValue(kTimeReportSwitch);
    on = WhichOf(m.TimeReportSwitch, {1, 2});
  } catch (const rt::RuntimeError&) {
  }
  if (on == 1) Option1.setValue(true);
  if (on == 2) Option2.setValue(true);
}

void Dialog14::Command1_Click() {
  Form1& timers = app_.form<Form1>();
  if (Option1.Value() || Option2.Value()) {
    bool on = Option1.Value();
    timers.switchTimeReport(on);
    if (!WriteSwitch(kTimeReportSwitch, on ? 1 : 2)) return;
  }
  Unload();
}

}  // namespace doralune
