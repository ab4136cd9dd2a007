#include "main/games/artwork.h"

#include <QPainter>
#include <functional>

#include "common/artwork.h"

namespace doralune {
namespace artwork {
namespace {

constexpr int kMarkPixels = 40;
const QColor kBoardGrey(192, 192, 192);
const QColor kRed(255, 0, 0);

QPixmap drawn(int side, const QColor& background, const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(side, side);
  pixmap.fill(background);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return pixmap;
}

void drawCross(QPainter& painter, const QRectF& box) {
  painter.drawLine(box.topLeft(), box.bottomRight());
  painter.drawLine(box.bottomLeft(), box.topRight());
}

}  // namespace

QPixmap xMark() {
  return drawn(kMarkPixels, kBoardGrey, [](QPainter& painter) {
    painter.setPen(QPen(kRed, 5, Qt::SolidLine, Qt::RoundCap));
    drawCross(painter, QRectF(8, 8, 24, 24));
  });
}

QPixmap oMark() {
  return drawn(kMarkPixels, kBoardGrey, [](QPainter& painter) {
    painter.setPen(QPen(kRed, 5));
    painter.drawEllipse(QRectF(8, 8, 24, 24));
  });
}

QPixmap playMark() {
  return drawn(24, Qt::transparent, [](QPainter& painter) {
    painter.setPen(QPen(QColor(0, 160, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF tick[] = {{4, 13}, {10, 19}, {20, 5}};
    painter.drawPolyline(tick, 3);
  });
}

QPixmap closeMark() {
  return drawn(24, Qt::transparent, [](QPainter& painter) {
    painter.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
    drawCross(painter, QRectF(5, 5, 14, 14));
  });
}

QPixmap logo(int side) {
  return common::artwork::productIcon().pixmap(side, side);
}

}  // namespace artwork

}  // namespace doralune
