#include "main/schedule/dialog23.h"

namespace doralune {
Dialog23::Dialog23(Doralune& app)
    : rt::Form(app, "Dialog23",
               {.caption = "Doralune- מנהל ההודעות", .client = {0, 0, 4800, 3600}}),
      app_(app) {}

}  // namespace doralune
