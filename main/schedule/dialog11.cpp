#include "main/schedule/dialog11.h"

namespace doralune {
Dialog11::Dialog11(Doralune& app)
    : rt::Form(app, "Dialog11", {.caption = "Doralune- שעון מעורר", .client = {0, 0, 4800, 2400}}),
      app_(app) {}

}  // namespace doralune
