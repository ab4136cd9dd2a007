#include "main/schedule/dialog.h"

Dialog::Dialog(Doralune& app)
    : rt::Form(app, "Dialog", {.caption = "Doralune", .client = {0, 0, 4200, 2400}}), app_(app) {}
