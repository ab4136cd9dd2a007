#include "platform/forms/directed_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace rt {

namespace {

class DirectedStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item || !widget)
      return QProxyStyle::drawControl(element, option, painter, widget);
    // A combo box's drop-down gives its entries the application's direction.
    QStyleOptionMenuItem directed = *item;
    directed.direction = widget->layoutDirection();
    painter->save();
    painter->setLayoutDirection(directed.direction);
    QProxyStyle::drawControl(element, &directed, painter, widget);
    painter->restore();
  }
};

}  // namespace

QStyle* directedStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new DirectedStyle(QStyleFactory::create(QApplication::style()->name()));
    // Lives as long as the application whose widgets use it.
    style->setParent(qApp);
  }
  return style;
}

}  // namespace rt
