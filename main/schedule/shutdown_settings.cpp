#include "main/schedule/shutdown_settings.h"

#include "common/artwork.h"
#include "common/state_files.h"
#include "main/shell/pictures.h"
#include "platform/runtime/clock.h"

namespace doralune {
namespace {

QPixmap decoration() {
  return common::artwork::productIcon().pixmap(32);
}

}  // namespace

Dialog18::Dialog18(Doralune& app)
    : rt::Form(app, "Dialog18",
               {.caption = "כיבוי מחשב אוטומטי",
                .client = {0, 0, 4800, 3600},
                .borderStyle = rt::BorderStyle::FixedDialog}),
      Frame3(*this, "Frame3", {.rect = {1320, 120, 3360, 735}}, {.caption = "פעולה"}),
      C1(*this, "C1", {.rect = {120, 300, 3120, 315}, .container = &Frame3},
         {.items = {"כיבוי", "הפעלה מחדש", "ניתוק רשת"}}),
      Frame1(*this, "Frame1", {.rect = {2520, 960, 2160, 735}}, {.caption = "שעה"}),
      Text1(*this, "Text1", {.rect = {120, 300, 1920, 315}, .container = &Frame1}),
      Frame2(*this, "Frame2", {.rect = {120, 960, 2160, 735}}, {.caption = "בתאריך"}),
      Text2(*this, "Text2", {.rect = {120, 300, 1920, 315}, .container = &Frame2}),
      Command3(*this, "Command3", {.rect = {3480, 2400, 1200, 435}}, {.caption = "החל"}),
      Command1(*this, "Command1", {.rect = {2160, 2280, 1080, 660}},
               {.picture = pictures::confirm()}),
      Command2(*this, "Command2", {.rect = {840, 2280, 1080, 660}}, {.picture = pictures::close()}),
      Label1(*this, "Label1", {.rect = {840, 3060, 3840, 255}, .visible = false},
             {.caption = "הקש החל לפני אישור"}),
      Image1(*this, "Image1", {.rect = {120, 120, 480, 480}},
             {.picture = decoration(), .stretch = true}),
      Image2(*this, "Image2", {.rect = {120, 2400, 480, 480}},
             {.picture = decoration(), .stretch = true}),
      Line1(*this, "Line1", {.x1 = 120, .y1 = 1860, .x2 = 4680, .y2 = 1860}),
      app_(app) {
  C1.onClick = [this] { C1_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command1.onMouseMove = [this] { Command1_MouseMove(); };
  Text1.onClick = [this] { Text1_Click(); };
  Text1.onMouseMove = [this] { Text1_MouseMove(); };
  Text2.onClick = [this] { Text2_Click(); };
  Text2.onMouseMove = [this] { Text2_MouseMove(); };
}

void Dialog18::Form_Load() {
  Text2.setText(rt::DateText());
  Text1.setText(rt::TimeText());
}

void Dialog18::Form_MouseMove(int, int, int, int) {
  Label1.setVisible(false);
}

void Dialog18::Command1_MouseMove() {
  Label1.setVisible(true);
}

void Dialog18::C1_Click() {
  Command3.setEnabled(true);
}

// Without a chosen action nothing is stored: no action is guessed for the user.
void Dialog18::Command3_Click() {
  Module1& m = app_.module1;
  int action = C1.ListIndex();
  if (action < 0) {
    C1.SetFocus();
    return;
  }
  common::WriteStateValue(common::dataFile(common::files::kShutdownAction), action);
  Command3.setEnabled(false);
  Command2.setEnabled(false);
  common::WriteStateValue(common::dataFile(common::files::kShutdownTime), Text1.Text());
  common::WriteStateValue(common::dataFile(common::files::kShutdownDate), Text2.Text());
  m.ShutdownTime = Text1.Text();
  m.ShutdownDate = Text2.Text();
}

void Dialog18::Command1_Click() {
  rt::ResumeNext on;
  if (!Command3.Enabled()) {
    on([&] { Unload(); });
    return;
  }
  int action = C1.ListIndex();
  if (action < 0) {
    on([&] { C1.SetFocus(); });
    return;
  }
  on([&] { common::WriteStateValue(common::dataFile(common::files::kShutdownAction), action); });
  on([&] { Unload(); });
}

void Dialog18::Command2_Click() {
  Unload();
}

void Dialog18::Text1_Click() {
  Text1.setToolTipText(rt::TimeText());
}

void Dialog18::Text2_Click() {
  Text2.setToolTipText(rt::DateText());
}

void Dialog18::Text1_MouseMove() {
  Text1_Click();
}

void Dialog18::Text2_MouseMove() {
  Text2_Click();
}

}  // namespace doralune
