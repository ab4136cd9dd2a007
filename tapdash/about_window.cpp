#include "tapdash/about_window.h"

#include "common/sys_info.h"
#include "tapdash/artwork.h"
#include "tapdash/dialog_design.h"

namespace tapdash {

AboutWindow::AboutWindow(Tapdash& app, const AboutTexts& texts)
    : rt::Form(app, texts.name, dialogDesign(QString(), {0, 0, 5730, 3555})),
      picIcon(*this, "picIcon", {.rect = {240, 240, 540, 540}, .toolTip = "טאפדש!"},
              {.picture = artwork::gameIcon().pixmap(32)}),
      lblTitle(*this, "lblTitle", {.rect = {1050, 240, 4440, 480}},
               {.look = {.font = rt::FontSpec{.points = 12, .bold = true}}}),
      lblVersion(*this, "lblVersion", {.rect = {1050, 780, 4440, 225}}),
      lblDescription(*this, "lblDescription", {.rect = {1050, 1125, 4440, 1170}},
                     {.caption = texts.description}),
      Line1(*this, "Line1",
            {.x1 = 225, .y1 = 2430, .x2 = 5450, .y2 = 2430, .borderColor = QColor(128, 128, 128)}),
      Line2(*this, "Line2",
            {.x1 = 240, .y1 = 2445, .x2 = 5450, .y2 = 2445, .borderColor = QColor(255, 255, 255)}),
      cmdSysInfo(*this, "cmdSysInfo",
                 {.rect = {4260, 3075, 1245, 345}, .toolTip = "מידע אודות המערכת שלך"},
                 {.caption = texts.sysInfoCaption}),
      cmdOK(*this, "cmdOK", {.rect = {4245, 2625, 1260, 345}}, {.caption = texts.okCaption}) {
  cmdOK.onClick = [this] { cmdOK_Click(); };
  cmdSysInfo.onClick = [this] { cmdSysInfo_Click(); };
}

void AboutWindow::Form_Load() {
  const rt::Program::Info& info = program().info();
  setCaption("About " + info.title);
  lblVersion.setCaption(
      QStringLiteral("Version %1.%2.%3").arg(info.major).arg(info.minor).arg(info.revision));
  lblTitle.setCaption(info.title);
}

void AboutWindow::cmdOK_Click() {
  Unload();
}

void AboutWindow::cmdSysInfo_Click() {
  common::StartSysInfo();
}

}  // namespace tapdash
