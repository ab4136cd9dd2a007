#include "poker/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace poker {
namespace pictures {

namespace {

constexpr int kSize = 32;

QPainterPath heartPath() {
  QPainterPath path;
  path.moveTo(16, 28);
  path.cubicTo(4, 19, 2, 12, 5, 8);
  path.cubicTo(8, 4, 14, 5, 16, 10);
  path.cubicTo(18, 5, 24, 4, 27, 8);
  path.cubicTo(30, 12, 28, 19, 16, 28);
  return path;
}

QPainterPath diamondPath() {
  QPainterPath path;
  path.moveTo(16, 3);
  path.lineTo(27, 16);
  path.lineTo(16, 29);
  path.lineTo(5, 16);
  path.closeSubpath();
  return path;
}

// The foot that clubs and spades stand on.
QPainterPath withStem(QPainterPath path) {
  path.moveTo(16, 17);
  path.lineTo(21, 29);
  path.lineTo(11, 29);
  path.closeSubpath();
  path.setFillRule(Qt::WindingFill);
  return path;
}

QPainterPath clubPath() {
  QPainterPath path;
  path.addEllipse(QRectF(10, 3, 12, 12));
  path.addEllipse(QRectF(3, 12, 12, 12));
  path.addEllipse(QRectF(17, 12, 12, 12));
  path.addRect(QRectF(14, 12, 4, 8));
  return withStem(path);
}

QPainterPath spadePath() {
  QPainterPath path;
  path.moveTo(16, 3);
  path.cubicTo(28, 12, 30, 18, 26, 22);
  path.cubicTo(23, 25, 18, 23, 16, 19);
  path.cubicTo(14, 23, 9, 25, 6, 22);
  path.cubicTo(2, 18, 4, 12, 16, 3);
  return withStem(path);
}

QPixmap canvas() {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QPixmap suit(int suit) {
  QPixmap pixmap = canvas();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const bool red = suit == Heart || suit == Diamond;
  painter.setBrush(red ? QColor(220, 0, 0) : Qt::black);
  switch (suit) {
    case Heart:
      painter.drawPath(heartPath());
      break;
    case Diamond:
      painter.drawPath(diamondPath());
      break;
    case Club:
      painter.drawPath(clubPath());
      break;
    default:
      painter.drawPath(spadePath());
      break;
  }
  return pixmap;
}

QPixmap face(Mood mood) {
  QPixmap pixmap = canvas();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.5));
  painter.setBrush(QColor(255, 224, 0));
  painter.drawEllipse(QRectF(2, 2, 28, 28));
  painter.setBrush(Qt::black);
  painter.drawEllipse(QRectF(10, 10, 3, 4));
  painter.drawEllipse(QRectF(19, 10, 3, 4));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 2));
  switch (mood) {
    case Mood::Smiling:
      painter.drawArc(QRectF(9, 12, 14, 11), 200 * 16, 140 * 16);
      break;
    case Mood::Sad:
      painter.drawArc(QRectF(9, 20, 14, 9), 20 * 16, 140 * 16);
      break;
    case Mood::Neutral:
      painter.drawLine(QPointF(10, 22), QPointF(22, 22));
      break;
  }
  return pixmap;
}

QIcon tableIcon() {
  QPixmap pixmap = canvas();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.save();
  painter.translate(12, 16);
  painter.rotate(-15);
  painter.drawRoundedRect(QRectF(-8, -12, 16, 24), 2, 2);
  painter.restore();
  painter.translate(20, 16);
  painter.rotate(15);
  painter.drawRoundedRect(QRectF(-8, -12, 16, 24), 2, 2);
  painter.scale(0.45, 0.45);
  painter.translate(-16, -16);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(220, 0, 0));
  painter.drawPath(heartPath());
  return QIcon(pixmap);
}

}  // namespace pictures
}  // namespace poker
