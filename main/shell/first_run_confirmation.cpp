#include "main/shell/first_run_confirmation.h"

#include "common/artwork.h"
#include "common/state_files.h"
#include "main/shell/main_menu.h"
#include "main/shell/pictures.h"

namespace doralune {
namespace {

rt::VisualControl::Common captionRow(int row) {
  return {.rect = {3600, 720 + row * 360, 1800, 255}};
}

rt::VisualControl::Common valueRow(int row) {
  return {.rect = {240, 720 + row * 360, 3240, 255}};
}

}  // namespace

Dialog6::Dialog6(Doralune& app)
    : rt::Form(app, "Dialog6",
               {.caption = "פרטיך:",
                .client = {0, 0, 5640, 3240},
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::FixedDialog}),
      Image1(*this, "Image1", {.rect = {240, 120, 480, 480}},
             {.picture = common::artwork::productIcon().pixmap(32)}),
      Label1(*this, "Label1", {.rect = {3000, 240, 2400, 300}},
             {.caption = ":פרטיך הם", .look = {.font = rt::FontSpec{.bold = true}}}),
      Label6(*this, "Label6", captionRow(0), {.caption = "שם פרטי"}),
      Label2(*this, "Label2", valueRow(0), {.caption = "Label2"}),
      Label7(*this, "Label7", captionRow(1), {.caption = "שם משפחה"}),
      Label3(*this, "Label3", valueRow(1), {.caption = "Label3"}),
      Label8(*this, "Label8", captionRow(2), {.caption = "גיל"}),
      Label4(*this, "Label4", valueRow(2), {.caption = "Label4"}),
      Label9(*this, "Label9", captionRow(3), {.caption = "דואר אלקטרוני"}),
      Label5(*this, "Label5", valueRow(3), {.caption = "Label5"}),
      Command1(*this, "Command1", {.rect = {2220, 2280, 1215, 735}},
               {.picture = pictures::confirm(), .isDefault = true}),
      app_(app) {
  Command1.onClick = [this] { Command1_Click(); };
}

// A detail file that cannot be read shows what the user typed or answered, so
// that OK does not store a placeholder in its place.
void Dialog6::Form_Load() {
  const Module1& m = app_.module1;
  struct Detail {
    rt::Label* label;
    common::DataFileName file;
    QString typed;
  };
  const Detail details[] = {{&Label2, common::files::kUserFirstName, m.UserFirstName},
                            {&Label3, common::files::kUserLastName, m.UserLastName},
                            {&Label4, common::files::kUserAge, m.UserAge.toText()},
                            {&Label5, common::files::kUserEmail, m.UserEmail.toText()}};
  rt::ResumeNext on;
  for (const Detail& detail : details) {
    QString shown = detail.typed;
    on([&] { shown = common::ReadStateValue(common::dataFile(detail.file)).toText(); });
    on([&] { detail.label->setCaption(shown); });
  }
}

void Dialog6::Command1_Click() {
  rt::ResumeNext on;
  on([&] {
    common::WriteStateValue(common::dataFile(common::files::kUserFirstName), Label2.Caption());
  });
  on([&] {
    common::WriteStateValue(common::dataFile(common::files::kUserLastName), Label3.Caption());
  });
  on([&] { common::WriteStateValue(common::dataFile(common::files::kUserAge), Label4.Caption()); });
  on([&] {
    common::WriteStateValue(common::dataFile(common::files::kUserEmail), Label5.Caption());
  });
  on([&] { common::WriteStateValue(common::dataFile(common::files::kDetailsSwitch), 2); });
  on([&] { Unload(); });
  on([&] { app_.form<Form2>().Show(); });
}

}  // namespace doralune
