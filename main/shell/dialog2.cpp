#include "main/shell/dialog2.h"

Dialog2::Dialog2(Doralune& app)
    : rt::Form(app, "Dialog2", {.caption = "Doralune", .client = {0, 0, 5400, 3300}}), app_(app) {}
