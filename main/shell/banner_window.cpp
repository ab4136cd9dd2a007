#include "main/shell/banner_window.h"

namespace doralune {
Dialog1::Dialog1(Doralune& app)
    : rt::Form(app, "Dialog1", {.caption = "באנר", .client = {0, 0, 4305, 1920}}),
      Wb1(*this, "Wb1", {.rect = {0, 0, 4305, 1920}}) {}

void Dialog1::Form_Load() {
  Wb1.Navigate(QStringLiteral("c:\\1.html"));
}

}  // namespace doralune
