#include "main/schedule/panel_entry.h"

#include <initializer_list>

namespace doralune {
namespace {

// Positions counted from 1, as the stored texts are described.
QStringList charactersAt(const QString& text, std::initializer_list<int> positions) {
  QStringList characters;
  for (int position : positions) characters << text.mid(position - 1, 1);
  return characters;
}

QString box(const QStringList& boxes, int index) {
  return index < boxes.size() ? boxes[index] : QString();
}

}  // namespace

QString panelTime(const QStringList& boxes) {
  return box(boxes, 0) + box(boxes, 1) + ':' + box(boxes, 2) + box(boxes, 3) +
         QStringLiteral(":00");
}

QString panelDate(const QStringList& boxes) {
  return box(boxes, 0) + box(boxes, 1) + '-' + box(boxes, 2) + box(boxes, 3) +
         QStringLiteral("-20") + box(boxes, 4) + box(boxes, 5);
}

QStringList timeDigits(const QString& time) {
  return charactersAt(time, {1, 2, 4, 5});
}

QStringList dateDigits(const QString& date) {
  return charactersAt(date, {1, 2, 4, 5, 9, 10});
}

}  // namespace doralune
