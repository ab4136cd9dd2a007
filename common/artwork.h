#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPointF>

class QPainter;

namespace common {
// The suite's pictures, drawn rather than shipped.
namespace artwork {

// The product's icon: a crescent over a clock face, 32 x 32.
QIcon productIcon();
// The clock face of the product's icon, 24 x 24 from its top left corner, with its two hands.
void drawClockFace(QPainter& painter, QPointF corner);
// A banner strip with the product's name.
QPixmap banner(int width, int height);

}  // namespace artwork

}  // namespace common
