#include "main/games/dialog22.h"

namespace doralune {
Dialog22::Dialog22(Doralune& app)
    : rt::Form(app, "Dialog22",
               {.caption = "Doralune Fun!- Loading", .client = {0, 0, 4470, 1455}}),
      app_(app) {}

}  // namespace doralune
