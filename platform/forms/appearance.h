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

// The system colours the windows were designed with, at the classic scheme's values.
enum class SystemColor { MenuText, ActiveTitleBar, WindowBackground, WindowText };
QColor systemColor(SystemColor color);

}  // namespace rt
