#include "main/shell/win98_notice.h"

#include "main/shell/registry_paths.h"

namespace doralune {
namespace {

const QString kNoticeKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Doralune");
// The same key and value as kNoticeKey's "Win98Erorr": the registry is case-blind.
const QString kNoticeKeyWritten = QStringLiteral("HKEY_LOCAL_MACHINE\\doralune");
const QString kDoNotShowAgain = QStringLiteral("2");

}  // namespace

Win98::Win98(Doralune& app)
    : rt::Form(app, "Win98",
               {.caption = "שגיאה",
                .client = {0, 0, 3795, 1215},
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::FixedDialog,
                .showInTaskbar = false}),
      Label1(*this, "Label1", {.rect = {120, 120, 3555, 255}},
             {.caption = "Windows Me לא נמצאה מערכת  ", .alignment = Qt::AlignRight}),
      Label2(*this, "Label2", {.rect = {1560, 375, 2115, 255}},
             {.caption = "דורלון יעבוד בפרוטוקול ", .alignment = Qt::AlignRight}),
      Label3(*this, "Label3", {.rect = {120, 375, 1440, 255}},
             {.caption = "כתחליף Win98  ", .alignment = Qt::AlignRight}),
      Check1(*this, "Check1", {.rect = {120, 750, 2175, 315}}, {.caption = "אל תציג אותי יותר"}),
      Command1(*this, "Command1", {.rect = {2640, 720, 1035, 375}}, {.caption = "סגור"}) {
  Check1.onClick = [this] { Check1_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void Win98::Form_Load() {
  rt::ResumeNext on;
  rt::Variant flag;
  on([&] { flag = General::RegGetString(kNoticeKey, "Win98Erorr"); });
  on([&] {
    if (flag == kDoNotShowAgain) Unload();
  });
}

// Clearing the box stores the same "do not show again": any click asks for it.
void Win98::Check1_Click() {
  rt::ResumeNext on;
  on([&] { General::RegSetString(kNoticeKeyWritten, "win98Erorr", kDoNotShowAgain); });
}

void Win98::Command1_Click() {
  Unload();
}

}  // namespace doralune
