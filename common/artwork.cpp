#include "common/artwork.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/forms/fonts.h"

namespace common {
namespace artwork {

void drawClockFace(QPainter& painter, QPointF corner) {
  const QPointF centre = corner + QPointF(12, 12);
  painter.setPen(QPen(QColor(0, 0, 128), 2));
  painter.setBrush(QColor(255, 255, 224));
  painter.drawEllipse(QRectF(corner, QSizeF(24, 24)));
  painter.drawLine(centre, centre + QPointF(0, -7));
  painter.drawLine(centre, centre + QPointF(5, 3));
}

namespace {
QImage drawProductIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  drawClockFace(painter, QPointF(3, 5));
  QPainterPath crescent;
  crescent.addEllipse(QRectF(19, 1, 12, 12));
  QPainterPath bite;
  bite.addEllipse(QRectF(23, 0, 10, 10));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 192, 0));
  painter.drawPath(crescent.subtracted(bite));
  painter.end();
  return pixmap.toImage();
}
}  // namespace

QIcon productIcon() {
  // Drawn once: every window of a program shows it. Kept as an image, which outlives the
  // application that pixmaps need.
  static const QImage drawn = drawProductIcon();
  return QIcon(QPixmap::fromImage(drawn));
}

QPixmap banner(int width, int height) {
  QPixmap pixmap(width, height);
  QPainter painter(&pixmap);
  QLinearGradient sky(0, 0, width, height);
  sky.setColorAt(0, QColor(0, 0, 128));
  sky.setColorAt(1, QColor(64, 128, 255));
  painter.fillRect(pixmap.rect(), sky);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawPixmap(8, (height - 32) / 2, productIcon().pixmap(32));
  QFont font = rt::makeFont({.family = QStringLiteral("Tahoma"), .bold = true});
  font.setPixelSize(height / 3);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(48, 0, width - 56, height), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Doralune"));
  return pixmap;
}

}  // namespace artwork

}  // namespace common
