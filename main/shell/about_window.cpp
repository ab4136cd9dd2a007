#include "main/shell/about_window.h"

#include "common/open_document.h"
#include "common/site.h"

namespace doralune {
namespace {

// Blue, underlined, with a hand pointer of its own.
rt::Label::Design link(const QString& caption) {
  return {.caption = caption,
          .look = {.font = rt::FontSpec{.underline = true}, .foreColor = QColor(0, 0, 255)},
          .alignment = Qt::AlignRight,
          .handCursor = true};
}

}  // namespace

frmAbout::frmAbout(rt::Program& program)
    : AboutBox(program, "frmAbout", "Doralune (R)", "Version"),
      Label1(*this, "Label1", {.rect = {240, 1620, 3720, 255}},
             {.caption = "ניתן להוריד/ להזמין את דורלון חינם באתר:", .alignment = Qt::AlignRight}),
      Label4(*this, "Label4", {.rect = {240, 1935, 3720, 255}},
             link("אתר הבית :" + common::site::supportSite())),
      Label5(*this, "Label5", {.rect = {240, 2250, 3720, 255}}, link("הורדות ועדכונים חינם")),
      Label6(*this, "Label6", {.rect = {240, 2565, 3720, 255}}, link("הזמנת תקליטור חינם")) {
  Label4.onClick = [this] { Label4_Click(); };
  Label5.onClick = [this] { Label5_Click(); };
  Label6.onClick = [this] { Label6_Click(); };
}

void frmAbout::Form_Load() {
  Vers.setCaption("Version " + program().info().comments);
  showUserNames();
}

void frmAbout::Label4_Click() {
  common::OpenDocument(this, common::site::supportSite());
}

void frmAbout::Label5_Click() {
  common::OpenDocument(this, common::site::productSite() + "/download.html");
}

void frmAbout::Label6_Click() {
  common::OpenDocument(this, common::site::productSite() + "/inbye.html");
}

}  // namespace doralune
