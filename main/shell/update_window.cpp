#include "main/shell/update_window.h"

#include "common/open_document.h"
#include "common/site.h"
#include "main/shell/pictures.h"
#include "main/shell/updates.h"
#include "platform/desktop/cd_door.h"

namespace doralune {
namespace {
enum Source { Diskette = 0, Cd = 1, Internet = 2 };
}  // namespace

Update1::Update1(Doralune& app)
    : rt::Form(app, "Update1",
               {.caption = "עדכון",
                .client = {0, 0, 5160, 3480},
                .borderStyle = rt::BorderStyle::FixedDialog}),
      TabStrip1(*this, "TabStrip1", {.rect = {120, 120, 4920, 3240}}, {.tabs = {"עדכון"}}),
      Frame1(*this, "Frame1", {.rect = {360, 600, 4440, 975}}, {.caption = "מתקדם"}),
      Combo1(*this, "Combo1", {.rect = {1200, 360, 3000, 315}, .container = &Frame1},
             {.items = {"תקליטון 3½", "תקליטור", "אינטרנט"}, .text = "...בחר מיקום התקנה"}),
      Picture1(*this, "Picture1",
               {.rect = {240, 240, 540, 540}, .container = &Frame1, .visible = false},
               {.picture = pictures::diskette()}),
      Picture2(*this, "Picture2",
               {.rect = {240, 240, 540, 540}, .container = &Frame1, .visible = false},
               {.picture = pictures::disc()}),
      Frame2(*this, "Frame2", {.rect = {360, 1680, 4440, 855}}, {.caption = "כתובת"}),
      Text1(*this, "Text1", {.rect = {240, 360, 3960, 315}, .container = &Frame2},
            {.text = "none"}),
      Command1(*this, "Command1", {.rect = {3585, 2760, 1215, 375}}, {.caption = "עדכן"}),
      Command2(*this, "Command2", {.rect = {360, 2760, 1215, 375}}, {.caption = "סגור"}),
      app_(app) {
  Combo1.onClick = [this] { Combo1_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void Update1::Combo1_Click() {
  switch (Combo1.ListIndex()) {
    case Diskette:
      Picture1.setVisible(true);
      Picture2.setVisible(false);
      Text1.setText("A:\\*.* /Setup + /Update");
      break;
    case Cd:
      Picture2.setVisible(true);
      Picture1.setVisible(false);
      Text1.setText(app_.module1.InstallDrive.toText() + ":\\Doralune\\Setup");
      break;
    case Internet:
      Picture2.setVisible(true);
      Picture1.setVisible(false);
      Text1.setText(common::site::supportSite());
      break;
    default:
      break;
  }
}

void Update1::Command1_Click() {
  rt::ResumeNext on;
  switch (Combo1.ListIndex()) {
    case Diskette:
      StartUpdate(app_, "הכנס את תקליטון ה- 3½ לעדכון");
      break;
    case Cd: {
      on([&] { DoorResult = int32_t(rt::mciSendString("set CDAudio door open")); });
      rt::MsgResult answer = rt::MsgBox("הכנס את תקליטור הסי-די לעדכון", rt::MsgButtons::OKCancel,
                                        rt::MsgIcon::Information, "עידכון");
      on([&] { DoorResult = int32_t(rt::mciSendString("set CDAudio door closed")); });
      if (answer == rt::MsgResult::OK) RunCdUpdateScript(app_, app_.module1.InstallDrive);
      break;
    }
    case Internet:
      on([&] { common::OpenDocument(this, common::site::productSite() + "/download.html"); });
      break;
    default:
      break;
  }
}

void Update1::Command2_Click() {
  Unload();
}

}  // namespace doralune
