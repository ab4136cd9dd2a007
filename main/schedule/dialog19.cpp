#include "main/schedule/dialog19.h"

namespace doralune {
Dialog19::Dialog19(Doralune& app)
    : rt::Form(app, "Dialog19",
               {.caption = "מתכונן לסגירת המחשב...", .client = {0, 0, 4800, 1800}}),
      app_(app) {}

}  // namespace doralune
