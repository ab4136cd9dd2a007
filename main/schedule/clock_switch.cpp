#include "main/schedule/clock_switch.h"

#include "common/state_files.h"
#include "main/schedule/clock_window.h"
#include "main/shell/pictures.h"
#include "main/shell/switches.h"

namespace doralune {
namespace {
const QString kClockSwitch = common::dataFile(common::files::kClockSwitch);
}  // namespace

Dialog13::Dialog13(Doralune& app)
    : rt::Form(app, "Dialog13",
               {.caption = "שעון",
                .client = {0, 0, 2400, 1200},
                .borderStyle = rt::BorderStyle::FixedDialog}),
      Command1(*this, "Command1", {.rect = {240, 240, 840, 720}}, {.picture = pictures::clockOn()}),
      Command2(*this, "Command2", {.rect = {1320, 240, 840, 720}},
               {.picture = pictures::clockOff()}),
      app_(app) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void Dialog13::Form_Load() {
  int on = ReadSwitch(kClockSwitch, {1, 2});
  if (on == 0) return;
  Command1.setVisible(on == 2);
  Command2.setVisible(on == 1);
}

void Dialog13::Command1_Click() {
  if (!WriteSwitch(kClockSwitch, 1)) return;
  app_.form<Dialog10>().Show();
  Unload();
}

void Dialog13::Command2_Click() {
  if (!WriteSwitch(kClockSwitch, 2)) return;
  app_.form<Dialog10>().Unload();
  Unload();
}

}  // namespace doralune
