#include "main/games/games_menu.h"

#include "main/games/artwork.h"
#include "main/games/fun_window.h"
#include "main/games/xo_window.h"
#include "main/shell/about_window.h"

namespace doralune {
namespace {
constexpr int kNoughtsAndCrosses = 0;
}

Dialog21::Dialog21(Doralune& app)
    : rt::Form(app, "Dialog21", funWindow("Doralune Fun!", 7965, 4215)),
      Label1(*this, "Label1", {.rect = {2400, 360, 4815, 495}},
             {.caption = "ברוכים הבאים לתפריט משחקים",
              .look = {.font = rt::FontSpec{.points = 18, .bold = true}}}),
      Label2(
          *this, "Label2", {.rect = {3480, 1080, 2400, 405}},
          {.caption = "Doralune Fun!",
           .look = {.font =
                        rt::FontSpec{.family = "Lucida Handwriting", .points = 15.75, .bold = true},
                    .foreColor = QColor(255, 0, 0)}}),
      Picture1(*this, "Picture1", {.rect = {240, 840, 2775, 2535}},
               {.picture = artwork::logo(32), .stretch = true}),
      Shape1(*this, "Shape1", {.rect = {3240, 1920, 3255, 1215}}),
      Combo1(*this, "Combo1", {.rect = {4080, 2280, 1695, 315}},
             {.items = {"איקס עיגול", "Tapdash", "בריקולה", "פוקר", "סוליטייר"},
              .text = "Combo1",
              .editable = true}),
      Command1(*this, "Command1", {.rect = {5160, 3360, 615, 495}},
               {.picture = artwork::playMark()}),
      Command2(*this, "Command2", {.rect = {3960, 3360, 615, 495}},
               {.picture = artwork::closeMark()}),
      Command3(*this, "Command3", {.rect = {6600, 3000, 735, 975}},
               {.caption = "אודות", .picture = artwork::logo(32)}),
      Image1(*this, "Image1", {.rect = {360, 3600, 450, 525}},
             {.picture = artwork::logo(32), .stretch = true}),
      app_(app) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
}

// The other games start from the main menu window's own items.
void Dialog21::Command1_Click() {
  if (Combo1.ListIndex() != kNoughtsAndCrosses) return;
  app_.form<Xo1>().Show();
  Unload();
}

void Dialog21::Command2_Click() {
  Unload();
}

void Dialog21::Command3_Click() {
  app_.form<frmAbout>().Show();
}

}  // namespace doralune
