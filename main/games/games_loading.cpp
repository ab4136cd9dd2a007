#include "main/games/games_loading.h"

#include <cmath>

#include "main/games/artwork.h"
#include "main/games/fun_window.h"
#include "main/games/games_menu.h"
#include "platform/runtime/random.h"

namespace doralune {

Dialog22::Dialog22(Doralune& app)
    : rt::Form(app, "Dialog22", funWindow("Doralune Fun!- Loading", 4470, 1455)),
      Label1(
          *this, "Label1", {.rect = {1200, 120, 2655, 495}},
          {.caption = "Doralune Fun!",
           .look = {.font =
                        rt::FontSpec{.family = "Times New Roman", .points = 15.75, .bold = true}}}),
      Pb1(*this, "Pb1", {.rect = {600, 600, 3615, 375}}),
      Label2(*this, "Label2", {.rect = {1680, 1080, 1215, 255}},
             {.caption = "Loading.........", .transparent = true}),
      Image1(*this, "Image1", {.rect = {120, 840, 450, 525}},
             {.picture = artwork::logo(32), .stretch = true}),
      Timer1(*this, "Timer1", {.interval = 500}),
      app_(app) {
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Dialog22::Form_Load() {
  rt::Randomize();
  BarValue = 0;
}

void Dialog22::Timer1_Timer() {
  Pb1.setValue(BarValue);
  BarValue += int(std::floor(10 * rt::Rnd())) + 1;
  if (BarValue > 99) {
    Timer1.setEnabled(false);
    app_.form<Dialog21>().Show();
    Unload();
  }
}

}  // namespace doralune
