#include "setup/install_form.h"

#include "common/artwork.h"
#include "common/state_files.h"
#include "setup/install_lists.h"

namespace setup {

Form1::Form1(SetupProgram& program)
    : rt::Form(program, "Form1",
               {.caption = "Doralune Setup",
                .client = {0, 0, 4680, 2790},
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::FixedSingle}),
      Picture1(*this, "Picture1", {.rect = {0, 0, 4680, 1095}},
               {.picture = common::artwork::banner(312, 73), .stretch = true}),
      Shape1(*this, "Shape1", {.rect = {120, 1215, 4440, 1455}},
             {.borderColor = QColor(0, 0, 128)}),
      Image1(*this, "Image1", {.rect = {240, 1395, 480, 480}},
             {.picture = common::artwork::productIcon().pixmap(32)}),
      Image2(*this, "Image2", {.rect = {3960, 1395, 480, 480}},
             {.picture = common::artwork::productIcon().pixmap(32)}),
      Label2(*this, "Label2", {.rect = {840, 2040, 3000, 255}},
             {.caption = "Windows Millennium Edtion תואם", .alignment = Qt::AlignHCenter}),
      Command1(
          *this, "Command1", {.rect = {1380, 1455, 1920, 495}},
          {.caption = "התקנה מהירה", .look = {.font = rt::FontSpec{.points = 9.75, .bold = true}}}),
      app_(program) {
  Command1.onClick = [this] { Command1_Click(); };
}

void Form1::Command1_Click() {
  // No error trap: a missing data folder ends the installer at the first file.
  for (common::DataFileName file : kFirstFiles) common::WriteStateValue(common::dataFile(file), 1);
  common::WriteStateValue(common::files::kInstallDrive, 1);
  Command1.setEnabled(false);
  if (app_.build() == Build::Short) return;
  for (common::DataFileName file : kLastFiles) common::WriteStateValue(common::dataFile(file), 1);
}

}  // namespace setup
