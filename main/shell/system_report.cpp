#include "main/shell/system_report.h"

#include "common/state_files.h"
#include "main/shell/updates.h"

namespace doralune {
Dialog25::Dialog25(Doralune& app)
    : rt::Form(app, "Dialog25",
               {.caption = "דיווח מערכת",
                .client = {0, 0, 5160, 3480},
                .borderStyle = rt::BorderStyle::FixedDialog}),
      TabStrip1(*this, "TabStrip1", {.rect = {120, 120, 4920, 3240}}, {.tabs = {"דיווח מערכת"}}),
      Frame2(*this, "Frame2", {.rect = {360, 600, 4440, 975}}, {.caption = "גרסאות"}),
      Label3(*this, "Label3", {.rect = {1680, 360, 2520, 255}, .container = &Frame2}),
      Command1(*this, "Command1", {.rect = {240, 300, 1215, 375}, .container = &Frame2},
               {.caption = "...עדכון"}),
      Frame1(*this, "Frame1", {.rect = {360, 1680, 4440, 975}}, {.caption = "התקנה"}),
      Label2(*this, "Label2", {.rect = {240, 300, 3960, 255}, .container = &Frame1},
             {.caption = "מיקום חוץ: C:\\Doralune"}),
      Label1(*this, "Label1", {.rect = {240, 600, 3960, 255}, .container = &Frame1}),
      Command2(*this, "Command2", {.rect = {360, 2820, 1215, 375}}, {.caption = "אישור"}),
      app_(app) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void Dialog25::Form_Load() {
  Module1& m = app_.module1;
  rt::ResumeNext on;
  on([&] { Label3.setCaption("Version: " + app_.info().comments); });
  on([&] { m.InstallDrive = common::ReadStateValue(common::files::kInstallDrive); });
  on([&] { Label1.setCaption("מיקום הותקן: " + m.InstallDrive.toText() + ":\\Setup"); });
}

void Dialog25::Command1_Click() {
  StartUpdate(app_, "הכנס את דיסק העדכון");
}

void Dialog25::Command2_Click() {
  Unload();
}

}  // namespace doralune
