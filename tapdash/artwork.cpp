#include "tapdash/artwork.h"

#include <QImage>
#include <QPainter>

namespace tapdash {
namespace artwork {

namespace {
const QColor kRed(255, 0, 0);
}

QPixmap square() {
  QImage image(50, 50, QImage::Format_Indexed8);
  // The sixteen colours of the standard palette: 0 is black, 9 bright red.
  image.setColorTable({qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0),
                       qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                       qRgb(128, 128, 128), kRed.rgb(), qRgb(0, 255, 0), qRgb(255, 255, 0),
                       qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)});
  image.fill(9);
  // The rim lies on every edge, so a square shown cut to its design size keeps it on two.
  for (int i = 0; i < 50; ++i)
    for (int rim = 0; rim < 2; ++rim) {
      image.setPixel(i, rim, 0);
      image.setPixel(rim, i, 0);
      image.setPixel(i, 49 - rim, 0);
      image.setPixel(49 - rim, i, 0);
    }
  return QPixmap::fromImage(image);
}

QIcon gameIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::black, 2));
  painter.setBrush(kRed);
  painter.drawRect(QRect(3, 3, 18, 18));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::white);
  painter.drawPolygon(
      QPolygonF({{16, 14}, {16, 30}, {20, 26}, {24, 31}, {26, 30}, {22, 25}, {28, 25}}));
  return QIcon(pixmap);
}

QCursor turnCursor() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(16, 2, 16, 30);
  painter.drawLine(2, 16, 30, 16);
  painter.drawEllipse(QRect(9, 9, 14, 14));
  painter.fillRect(QRect(15, 15, 3, 3), kRed);
  return QCursor(pixmap, 16, 16);
}

}  // namespace artwork

}  // namespace tapdash
