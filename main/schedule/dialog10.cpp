#include "main/schedule/dialog10.h"

namespace doralune {
Dialog10::Dialog10(Doralune& app)
    : rt::Form(app, "Dialog10", {.caption = "שעון", .client = {0, 0, 2400, 900}}), app_(app) {}

}  // namespace doralune
