#pragma once

#include <QColor>

#include "platform/forms/control.h"

namespace rt {

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle };

struct ShapeDesign {
  ShapeKind kind = ShapeKind::Rectangle;
  QColor borderColor = Qt::black;
  int borderWidth = 1;
  QColor fillColor;  // invalid: transparent
};

// Shapes and lines are drawn on the window and let clicks through to what lies below.
class Shape : public DesignedControl<ShapeDesign> {
 public:
  using Kind = ShapeKind;

  Shape(Form& form, QString name, Common common, Design design = {});

 private:
  QWidget* createWidget(QWidget* parent) override;
  bool lightweight() const override { return true; }
};

// End points in twips, in the container's client area.
struct LineDesign {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  QColor borderColor = Qt::black;
  int borderWidth = 1;
  bool visible = true;
};

class Line : public DesignedControl<LineDesign> {
 public:
  Line(Form& form, QString name, Design design);

 private:
  QWidget* createWidget(QWidget* parent) override;
  bool lightweight() const override { return true; }
};

}  // namespace rt
