#include "main/shell/first_run_welcome.h"

#include "common/artwork.h"
#include "common/state_files.h"
#include "main/shell/first_run_check.h"
#include "main/shell/pictures.h"
#include "main/shell/registry_paths.h"
#include "main/shell/splash_window.h"
#include "main/shell/tray_window.h"
#include "platform/desktop/desktop.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/services.h"

namespace doralune {
namespace {

const QString kRunKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kRunValue = QStringLiteral("Doralune Me");
const QString kMainProgram = QStringLiteral("c:\\doralune\\doralune.exe");

rt::VisualControl::Common detailBox(rt::Frame& frame) {
  return {.rect = {120, 240, 2520, 315}, .container = &frame};
}

}  // namespace

Dialog5::Dialog5(Doralune& app)
    : rt::Form(app, "Dialog5",
               {.caption = "",
                .client = {0, 0, 6000, 5400},
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::FixedDialog}),
      Image1(*this, "Image1", {.rect = {0, 0, 6000, 600}},
             {.picture = common::artwork::banner(400, 40), .stretch = true}),
      Image2(*this, "Image2", {.rect = {5280, 720, 480, 480}},
             {.picture = common::artwork::productIcon().pixmap(32)}),
      Label1(*this, "Label1", {.rect = {240, 720, 4920, 300}},
             {.caption = "!ברוכים הבאים לחלון הרישום",
              .look = {.font = rt::FontSpec{"Tahoma", 12, true}},
              .alignment = Qt::AlignRight}),
      Label2(*this, "Label2", {.rect = {240, 1080, 4920, 255}},
             {.caption = "לפני שימושכם בתוכנה עליכם להירשם", .alignment = Qt::AlignRight}),
      Label3(*this, "Label3", {.rect = {4560, 1380, 600, 255}},
             {.caption = "חשוב",
              .look = {.foreColor = QColor(255, 0, 0)},
              .alignment = Qt::AlignRight}),
      Label4(*this, "Label4", {.rect = {240, 1380, 4200, 495}},
             {.caption = "בזמן טעינת התוכנה לחץ על Tab                          כדי לקבל עזרה "
                         "מפורטת לגבי התוכנה",
              .alignment = Qt::AlignRight}),
      Label5(*this, "Label5", {.rect = {240, 1920, 4920, 255}}, {.alignment = Qt::AlignRight}),
      Frame3(*this, "Frame3", {.rect = {3120, 2280, 2760, 675}}, {.caption = "שם פרטי"}),
      Text1(*this, "Text1", detailBox(Frame3)),
      Frame2(*this, "Frame2", {.rect = {120, 2280, 2760, 675}}, {.caption = "שם משפחה"}),
      Text2(*this, "Text2", detailBox(Frame2)),
      Frame4(*this, "Frame4", {.rect = {3120, 3060, 2760, 675}}, {.caption = "גיל"}),
      Text3(*this, "Text3", detailBox(Frame4)),
      Frame5(*this, "Frame5", {.rect = {120, 3060, 2760, 675}}, {.caption = "דואר אלקטרוני"}),
      Text4(*this, "Text4", detailBox(Frame5)),
      Frame1(*this, "Frame1", {.rect = {120, 3840, 5760, 1395}}, {.caption = "מקשי אישור"}),
      Command1(*this, "Command1", {.rect = {240, 360, 2400, 735}, .container = &Frame1},
               {.caption = "הירשם מאוחר יותר"}),
      Command2(*this, "Command2", {.rect = {3120, 360, 2400, 735}, .container = &Frame1},
               {.picture = pictures::confirm()}),
      app_(app) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void Dialog5::Form_Load() {
  Dialog3& tray = app_.form<Dialog3>();
  rt::ResumeNext on;
  on([&] { Label5.setCaption("דורלון גרסה " + app_.info().comments); });
  on([&] { tray.Menu123.setEnabled(false); });
  on([&] { tray.Exit123.setEnabled(false); });
  on([&] { tray.ReportsTime.setEnabled(false); });
  on([&] { tray.About123.setEnabled(false); });
}

// The logon key of the registry, and the desktop's autostart folder that stands
// in for it.
void Dialog5::startWithWindows(rt::ResumeNext& on) {
  on([&] { General::RegSetString(kRunKey, kRunValue, kMainProgram); });
  on([&] { rt::desktop().startAtLogon(kRunValue, rt::files().nativePath(kMainProgram)); });
}

void Dialog5::Command1_Click() {
  Dialog2& splash = app_.form<Dialog2>();
  rt::ResumeNext on;
  startWithWindows(on);
  on([&] { common::WriteStateValue(common::dataFile(common::files::kDetailsSwitch), 1); });
  on([&] { splash.Show(); });
  on([&] { splash.Timer2.setEnabled(false); });
  on([&] { splash.Timer1.setEnabled(true); });
  on([&] { Unload(); });
}

void Dialog5::Command2_Click() {
  Module1& m = app_.module1;
  rt::ResumeNext on;
  on([&] { General::RegCreatePath("HKEY_LOCAL_MACHINE\\Doralune"); });
  startWithWindows(on);
  on([&] { m.UserFirstName = Text1.Text(); });
  on([&] { m.UserLastName = Text2.Text(); });
  on([&] { m.UserAge = Text3.Text(); });
  on([&] { m.UserEmail = Text4.Text(); });
  on([&] {
    common::WriteStateValue(common::dataFile(common::files::kUserFirstName), m.UserFirstName);
  });
  on([&] {
    common::WriteStateValue(common::dataFile(common::files::kUserLastName), m.UserLastName);
  });
  on([&] { common::WriteStateValue(common::dataFile(common::files::kUserAge), m.UserAge); });
  on([&] { common::WriteStateValue(common::dataFile(common::files::kUserEmail), m.UserEmail); });
  on([&] { app_.form<Dialog7>().Show(); });
  on([&] { setVisible(false); });
}

}  // namespace doralune
