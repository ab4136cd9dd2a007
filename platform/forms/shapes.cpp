#include "platform/forms/shapes.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace rt {

namespace {

class PaintedWidget : public QWidget {
 public:
  using Painter = std::function<void(QPainter&, const QRect&)>;
  PaintedWidget(QWidget* parent, Painter paint) : QWidget(parent), paint_(std::move(paint)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_(painter, rect());
  }

 private:
  Painter paint_;
};

Rect lineBounds(const Line::Design& d) {
  int margin = toTwips(std::max(1, d.borderWidth));
  return Rect{std::min(d.x1, d.x2) - margin, std::min(d.y1, d.y2) - margin,
              std::abs(d.x2 - d.x1) + 2 * margin, std::abs(d.y2 - d.y1) + 2 * margin};
}

}  // namespace

Shape::Shape(Form& form, QString name, Common common, Design design)
    : DesignedControl(form, std::move(name), common, design) {}

QWidget* Shape::createWidget(QWidget* parent) {
  Design d = current_;
  return new PaintedWidget(parent, [d](QPainter& painter, const QRect& area) {
    QPen pen(d.borderColor, d.borderWidth);
    painter.setPen(pen);
    painter.setBrush(d.fillColor.isValid() ? QBrush(d.fillColor) : Qt::NoBrush);
    int inset = (d.borderWidth + 1) / 2;
    QRect box = area.adjusted(inset, inset, -inset, -inset);
    if (d.kind == Kind::Square || d.kind == Kind::Circle) {
      int side = std::min(box.width(), box.height());
      box = QRect(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    switch (d.kind) {
      case Kind::Oval:
      case Kind::Circle:
        painter.drawEllipse(box);
        break;
      case Kind::RoundedRectangle:
        painter.drawRoundedRect(box, 6, 6);
        break;
      default:
        painter.drawRect(box);
    }
  });
}

Line::Line(Form& form, QString name, Design design)
    : DesignedControl(form, std::move(name),
                      Common{.rect = lineBounds(design), .visible = design.visible}, design) {}

QWidget* Line::createWidget(QWidget* parent) {
  Design d = current_;
  Rect bounds = lineBounds(d);
  return new PaintedWidget(parent, [d, bounds](QPainter& painter, const QRect&) {
    painter.setPen(QPen(d.borderColor, d.borderWidth));
    painter.drawLine(toPixels(d.x1 - bounds.left), toPixels(d.y1 - bounds.top),
                     toPixels(d.x2 - bounds.left), toPixels(d.y2 - bounds.top));
  });
}

}  // namespace rt
