#include "main/shell/tip_of_the_day.h"

#include "common/artwork.h"
#include "main/shell/tips.h"
#include "platform/runtime/random.h"

namespace doralune {
namespace {
int drawTip() {
  return int(rt::Rnd() * tips::kCount) + 1;
}
}  // namespace

frmTip::frmTip(Doralune& app)
    : rt::Form(app, "frmTip",
               {.caption = "הטיפ של היום",
                .client = {0, 0, 5430, 3150},
                .startUpPosition = rt::StartUpPosition::CenterScreen,
                .borderStyle = rt::BorderStyle::FixedDialog}),
      Picture1(*this, "Picture1", {.rect = {4560, 120, 720, 720}},
               {.picture = common::artwork::productIcon().pixmap(32)}),
      Label1(*this, "Label1", {.rect = {1800, 240, 2640, 375}},
             {.caption = "?הידעת", .look = {.font = rt::FontSpec{"Tahoma", 12, true}}}),
      Label2(*this, "Label2", {.rect = {240, 960, 4920, 1440}}),
      Line1(*this, "Line1", {.x1 = 120, .y1 = 840, .x2 = 5310, .y2 = 840}),
      Line2(*this, "Line2", {.x1 = 120, .y1 = 2520, .x2 = 5310, .y2 = 2520}),
      cmdNextTip(*this, "cmdNextTip", {.rect = {240, 2640, 1215, 375}}, {.caption = "הבא"}),
      cmdOK(*this, "cmdOK", {.rect = {3975, 2640, 1215, 375}}, {.caption = "סגור"}) {
  cmdNextTip.onClick = [this] { cmdNextTip_Click(); };
  cmdOK.onClick = [this] { cmdOK_Click(); };
}

// Draws among the tips only: an empty slot would open the window on no tip.
void frmTip::Form_Load() {
  rt::Randomize();
  TipNumber = drawTip();
  Label2.setCaption(tips::text(TipNumber.toInteger(), tips::Form::AtOpening));
}

void frmTip::cmdNextTip_Click() {
  rt::ResumeNext on;
  on([&] { TipNumber = drawTip(); });
  on([&] { Label2.setCaption(tips::text(TipNumber.toInteger(), tips::Form::Next)); });
}

void frmTip::cmdOK_Click() {
  Unload();
}

}  // namespace doralune
