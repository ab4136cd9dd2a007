#pragma once

#include <QColor>
#include <optional>

#include "platform/forms/fonts.h"

class QWidget;

namespace rt {

// Font and colours of a control; unset values follow the window's.
struct Appearance {
  std::optional<FontSpec> font;
  QColor foreColor;
  QColor backColor;
};

void applyAppearance(QWidget* widget, const Appearance& appearance);

}  // namespace rt
