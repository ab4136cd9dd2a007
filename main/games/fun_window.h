#pragma once

#include "platform/forms/form.h"

namespace doralune {
// The games' loading screen and menu: fixed dialogs on white, centred.
inline rt::Form::Design funWindow(const QString& caption, int width, int height) {
  return {.caption = caption,
          .client = {0, 0, width, height},
          .startUpPosition = rt::StartUpPosition::CenterScreen,
          .borderStyle = rt::BorderStyle::FixedDialog,
          .backColor = Qt::white};
}

}  // namespace doralune
