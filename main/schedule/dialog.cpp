#include "main/schedule/dialog.h"

namespace doralune {
Dialog::Dialog(Doralune& app)
    : rt::Form(app, "Dialog", {.caption = "Doralune", .client = {0, 0, 4200, 2400}}), app_(app) {}

}  // namespace doralune
