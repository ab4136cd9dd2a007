#include "main/shell/dialog3.h"

Dialog3::Dialog3(Doralune& app)
    : rt::Form(app, "Dialog3", {.caption = "Doralune Me", .client = {0, 0, 1890, 1335}}),
      app_(app) {}
