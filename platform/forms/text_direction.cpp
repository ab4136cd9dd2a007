#include "platform/forms/text_direction.h"

#include <QRegularExpression>

namespace rt {

namespace {
constexpr QChar kLeftToRightMark(0x200E);
constexpr QChar kRightToLeftMark(0x200F);
constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kPopIsolate(0x2069);

bool hasRightToLeft(const QString& text) {
  for (QChar c : text) {
    auto d = c.direction();
    if (d == QChar::DirR || d == QChar::DirAL) return true;
  }
  return false;
}

// A native or drive path, a web or mail address: its parts stand left to right
// whatever language its names are in.
bool isAddress(const QString& text) {
  static const QRegularExpression address(
      QStringLiteral(
          R"(^\s*(~?/|[A-Za-z]:[\\/]|\\\\|[A-Za-z][A-Za-z0-9+.-]*://|mailto:|www\.|[^\s@]+@[^\s@]+\.[^\s@]+\s*$))"),
      QRegularExpression::CaseInsensitiveOption);
  return address.match(text).hasMatch();
}
}  // namespace

Qt::LayoutDirection readingDirection(const QString& text, Qt::LayoutDirection direction) {
  if (direction != Qt::RightToLeft || !hasRightToLeft(text) || isAddress(text))
    return Qt::LeftToRight;
  return Qt::RightToLeft;
}

QString directed(const QString& text, Qt::LayoutDirection direction) {
  // An empty text stays empty: a tooltip or frame title of only a mark would show.
  if (text.isEmpty()) return text;
  if (direction == Qt::RightToLeft) {
    if (readingDirection(text, direction) == Qt::RightToLeft) return kRightToLeftMark + text;
    return kLeftToRightIsolate + text + kPopIsolate;
  }
  // A text without right-to-left letters already lays out left to right.
  return hasRightToLeft(text) ? kLeftToRightMark + text : text;
}

QString undirected(const QString& shown) {
  if (shown.size() >= 2 && shown.front() == kLeftToRightIsolate && shown.back() == kPopIsolate)
    return shown.mid(1, shown.size() - 2);
  if (!shown.isEmpty() && (shown[0] == kLeftToRightMark || shown[0] == kRightToLeftMark))
    return shown.mid(1);
  return shown;
}

}  // namespace rt
