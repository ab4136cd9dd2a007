#include "main/schedule/dialog12.h"

namespace doralune {
Dialog12::Dialog12(Doralune& app)
    : rt::Form(app, "Dialog12", {.caption = "הגדרות שעון", .client = {0, 0, 4800, 3600}}),
      app_(app) {}

}  // namespace doralune
