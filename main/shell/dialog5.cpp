#include "main/shell/dialog5.h"

namespace doralune {
Dialog5::Dialog5(Doralune& app)
    : rt::Form(app, "Dialog5", {.caption = "", .client = {0, 0, 6000, 4200}}), app_(app) {}

}  // namespace doralune
