#include "main/shell/win98.h"

Win98::Win98(Doralune& app)
    : rt::Form(app, "Win98", {.caption = "שגיאה", .client = {0, 0, 3795, 1215}}), app_(app) {}
