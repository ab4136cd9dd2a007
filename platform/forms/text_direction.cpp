#include "platform/forms/text_direction.h"

namespace rt {

namespace {
constexpr QChar kLeftToRightMark(0x200E);
constexpr QChar kRightToLeftMark(0x200F);

bool hasRightToLeft(const QString& text) {
  for (QChar c : text) {
    auto d = c.direction();
    if (d == QChar::DirR || d == QChar::DirAL) return true;
  }
  return false;
}
}  // namespace

QString directed(const QString& text, Qt::LayoutDirection direction) {
  // An empty text stays empty: a tooltip or frame title of only a mark would show.
  if (text.isEmpty()) return text;
  if (direction == Qt::RightToLeft) return kRightToLeftMark + text;
  // A text without right-to-left letters already lays out left to right.
  return hasRightToLeft(text) ? kLeftToRightMark + text : text;
}

QString undirected(const QString& shown) {
  if (!shown.isEmpty() && (shown[0] == kLeftToRightMark || shown[0] == kRightToLeftMark))
    return shown.mid(1);
  return shown;
}

}  // namespace rt
