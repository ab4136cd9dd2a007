#include "tapdash/dialog_design.h"

namespace tapdash {

rt::Form::Design dialogDesign(const QString& caption, const rt::Rect& client) {
  return {.caption = caption,
          .client = client,
          .startUpPosition = rt::StartUpPosition::CenterScreen,
          .borderStyle = rt::BorderStyle::FixedDialog,
          .showInTaskbar = false};
}

}  // namespace tapdash
