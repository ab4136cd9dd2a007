#include "common/about_box.h"

#include "common/artwork.h"
#include "common/state_files.h"
#include "common/sys_info.h"

namespace common {
namespace {

// A name that cannot be read (its file missing or without any character) shows empty: the
// about box is no reason to end the program.
rt::Variant userName(const QString& path) {
  try {
    return ReadStateValue(path);
  } catch (const rt::RuntimeError&) {
    return {};
  }
}

}  // namespace

AboutBox::AboutBox(rt::Program& program, const QString& name, const QString& title,
                   const QString& version)
    : rt::Form(program, name,
               {.caption = "About Doralune",
                .client = {0, 0, 5730, 3120},
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::FixedDialog}),
      Image1(*this, "Image1", {.rect = {240, 240, 480, 480}},
             {.picture = artwork::productIcon().pixmap(32)}),
      lblTitle(*this, "lblTitle", {.rect = {1050, 240, 4440, 480}},
               {.caption = title, .look = {.font = rt::FontSpec{.points = 12, .bold = true}}}),
      Vers(*this, "Vers", {.rect = {1050, 780, 4440, 225}}, {.caption = version}),
      Text1(*this, "Text1", {.rect = {1050, 1110, 4440, 315}},
            {.look = {.backColor = QColor(192, 192, 192)}}),
      cmdOK(*this, "cmdOK", {.rect = {4245, 2010, 1260, 375}}, {.caption = "&אישור"}),
      cmdSysInfo(*this, "cmdSysInfo", {.rect = {4245, 2505, 1260, 375}},
                 {.caption = "&מידע מערכת"}) {
  cmdOK.onClick = [this] { cmdOK_Click(); };
  cmdSysInfo.onClick = [this] { cmdSysInfo_Click(); };
}

void AboutBox::cmdOK_Click() {
  Unload();
}

void AboutBox::cmdSysInfo_Click() {
  StartSysInfo();
}

void AboutBox::showUserNames() {
  rt::Variant first = userName(dataFile(files::kUserFirstName));
  rt::Variant last = userName(dataFile(files::kUserLastName));
  Text1.setText(first.toText() + " " + last.toText());
}

}  // namespace common
