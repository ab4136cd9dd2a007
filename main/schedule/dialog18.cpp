#include "main/schedule/dialog18.h"

namespace doralune {
Dialog18::Dialog18(Doralune& app)
    : rt::Form(app, "Dialog18", {.caption = "כיבוי מחשב אוטומטי", .client = {0, 0, 4800, 3600}}),
      app_(app) {}

}  // namespace doralune
