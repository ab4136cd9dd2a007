#include "platform/forms/appearance.h"

#include <QWidget>

namespace rt {

void applyAppearance(QWidget* widget, const Appearance& appearance) {
  if (appearance.font) widget->setFont(makeFont(*appearance.font));
  QPalette palette = widget->palette();
  if (appearance.foreColor.isValid()) {
    palette.setColor(QPalette::WindowText, appearance.foreColor);
    palette.setColor(QPalette::Text, appearance.foreColor);
    palette.setColor(QPalette::ButtonText, appearance.foreColor);
  }
  if (appearance.backColor.isValid()) {
    palette.setColor(QPalette::Window, appearance.backColor);
    palette.setColor(QPalette::Base, appearance.backColor);
    palette.setColor(QPalette::Button, appearance.backColor);
  }
  widget->setPalette(palette);
}

QColor systemColor(SystemColor color) {
  switch (color) {
    case SystemColor::MenuText:
    case SystemColor::WindowText:
      return QColor(0, 0, 0);
    case SystemColor::ActiveTitleBar:
      return QColor(0, 0, 128);
    case SystemColor::WindowBackground:
      return QColor(255, 255, 255);
  }
  return {};
}

}  // namespace rt
