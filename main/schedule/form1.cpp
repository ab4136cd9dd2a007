#include "main/schedule/form1.h"

Form1::Form1(Doralune& app)
    : rt::Form(app, "Form1", {.caption = "מוסתר", .client = {0, 0, 4800, 3600}}), app_(app) {}
