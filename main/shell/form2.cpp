#include "main/shell/form2.h"

namespace doralune {
Form2::Form2(Doralune& app)
    : rt::Form(app, "Form2", {.caption = "התפריט החכם של דורלון!", .client = {0, 0, 9600, 6600}}),
      app_(app) {}

}  // namespace doralune
