#include "main/shell/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "common/artwork.h"

namespace doralune {
namespace pictures {

namespace {

constexpr int kSize = 32;

QPixmap blank() {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

QPixmap clockWith(const QColor& mark, bool bar) {
  QPixmap pixmap = blank();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  common::artwork::drawClockFace(painter, QPointF(2, 2));
  painter.setPen(Qt::NoPen);
  painter.setBrush(mark);
  if (bar)
    painter.drawRect(QRectF(18, 24, 13, 6));
  else
    painter.drawEllipse(QRectF(20, 20, 11, 11));
  return pixmap;
}

}  // namespace

QPixmap confirm() {
  QPixmap pixmap = blank();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 160, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath tick;
  tick.moveTo(5, 17);
  tick.lineTo(13, 25);
  tick.lineTo(27, 7);
  painter.drawPath(tick);
  return pixmap;
}

QPixmap clockOn() {
  return clockWith(QColor(0, 192, 0), false);
}

QPixmap clockOff() {
  return clockWith(QColor(220, 0, 0), true);
}

QPixmap close() {
  QPixmap pixmap = blank();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(96, 48, 0), 2));
  painter.setBrush(QColor(192, 128, 64));
  painter.drawRect(QRectF(8, 3, 16, 26));
  painter.setBrush(QColor(255, 215, 0));
  painter.drawEllipse(QRectF(19, 15, 3, 3));
  return pixmap;
}

QPixmap menuBackground(int width, int height) {
  QPixmap pixmap(width, height);
  QPainter painter(&pixmap);
  QLinearGradient wash(0, 0, 0, height);
  wash.setColorAt(0, QColor(236, 242, 255));
  wash.setColorAt(1, QColor(200, 214, 240));
  painter.fillRect(pixmap.rect(), wash);
  painter.setOpacity(0.25);
  painter.drawPixmap(24, height - 120, 96, 96, common::artwork::productIcon().pixmap(96));
  return pixmap;
}

QPixmap diskette() {
  QPixmap pixmap = blank();
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(40, 40, 40));
  painter.drawRect(QRect(2, 2, 27, 27));
  painter.setBrush(QColor(192, 192, 192));
  painter.drawRect(QRect(9, 2, 14, 9));
  painter.setBrush(Qt::white);
  painter.drawRect(QRect(6, 16, 20, 13));
  return pixmap;
}

QPixmap disc() {
  QPixmap pixmap = blank();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient shine(QPointF(16, 16), 15);
  shine.setColorAt(0, QColor(255, 255, 255));
  shine.setColorAt(0.6, QColor(160, 200, 255));
  shine.setColorAt(1, QColor(200, 160, 255));
  painter.setPen(QPen(QColor(96, 96, 96), 1));
  painter.setBrush(shine);
  painter.drawEllipse(QRectF(1, 1, 30, 30));
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(12, 12, 8, 8));
  return pixmap;
}

}  // namespace pictures

}  // namespace doralune
