#include "main/games/xo1.h"

namespace doralune {
Xo1::Xo1(Doralune& app)
    : rt::Form(app, "Xo1", {.caption = "משחקי דורלון", .client = {0, 0, 3960, 5040}}), app_(app) {}

}  // namespace doralune
