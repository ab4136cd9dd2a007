#include "platform/runtime/format.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime_error.h"

namespace rt {
namespace {

bool isPlaceholder(QChar c) {
  return c == u'0' || c == u'#';
}
bool isAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// h hours, m or n minutes (there are no dates here, so m never means the month), s seconds.
bool isTimeField(QChar c) {
  QChar lower = c.toLower();
  return lower == u'h' || lower == u'm' || lower == u'n' || lower == u's';
}

bool isTimePattern(const QString& pattern) {
  return std::none_of(pattern.begin(), pattern.end(), isPlaceholder) &&
         std::any_of(pattern.begin(), pattern.end(), isTimeField);
}

struct Decimal {
  QString whole;     // no leading zeros: "" below 1
  QString fraction;  // exactly the requested number of digits
};

// Rounds a non-negative number written in plain decimal half away from zero. Working on
// the text keeps 0.125 at 0.13, although the nearest double lies just below it.
Decimal rounded(const QString& magnitude, int decimals) {
  int point = magnitude.indexOf(u'.');
  if (point < 0) point = magnitude.size();
  QString digits = magnitude.left(point) + magnitude.mid(point + 1);
  int keep = point + decimals;
  bool roundUp = digits.size() > keep && digits[keep] >= u'5';
  digits = digits.left(keep).leftJustified(keep, u'0');
  if (roundUp) {
    int i = keep - 1;
    while (i >= 0 && digits[i] == u'9') digits[i--] = u'0';
    if (i >= 0) {
      digits[i] = QChar(digits[i].unicode() + 1);
    } else {
      digits.prepend(u'1');
      ++point;
    }
  }
  Decimal result{digits.left(point), digits.mid(point)};
  while (result.whole.startsWith(u'0')) result.whole.remove(0, 1);
  return result;
}

// Lays the whole digits onto the placeholders from the right; digits beyond the
// placeholders all go to the leftmost one.
QString formatWhole(const QString& section, QString digits) {
  int first = -1, last = -1, placeholdersFromFirstZero = 0;
  for (int i = 0; i < section.size(); ++i) {
    if (!isPlaceholder(section[i])) continue;
    if (first < 0) first = i;
    last = i;
    if (placeholdersFromFirstZero > 0 || section[i] == u'0') ++placeholdersFromFirstZero;
  }
  digits = digits.rightJustified(placeholdersFromFirstZero, u'0');
  bool grouping = false;
  for (int i = first + 1; i < last; ++i) grouping |= section[i] == u',';

  QString reversed;
  int next = digits.size(), emitted = 0;
  auto emitDigit = [&] {
    if (grouping && emitted > 0 && emitted % 3 == 0) reversed += u',';
    reversed += digits[--next];
    ++emitted;
  };
  if (first < 0)  // no placeholder: the digits stand just before the decimal point
    while (next > 0) emitDigit();
  for (int i = section.size() - 1; i >= 0; --i) {
    QChar c = section[i];
    if (isPlaceholder(c)) {
      if (i == first)
        while (next > 0) emitDigit();
      else if (next > 0)
        emitDigit();
    } else if (!(grouping && c == u',' && i > first && i < last)) {
      reversed += c;
    }
  }
  std::reverse(reversed.begin(), reversed.end());
  return reversed;
}

// Trailing zeros are shown only up to the last `0` placeholder.
QString formatFraction(const QString& section, QString digits) {
  int placeholders = 0, shownAlways = 0;
  for (QChar c : section) {
    if (!isPlaceholder(c)) continue;
    ++placeholders;
    if (c == u'0') shownAlways = placeholders;
  }
  while (digits.size() > shownAlways && digits.endsWith(u'0')) digits.chop(1);
  QString text;
  int next = 0;
  for (QChar c : section) {
    if (!isPlaceholder(c))
      text += c;
    else if (next < digits.size())
      text += digits[next++];
  }
  return text;
}

QString formatNumber(const Variant& value, const QString& pattern) {
  double number = value.toDouble();
  if (!std::isfinite(number)) raise(Err::Overflow);
  int point = pattern.indexOf(u'.');
  QString wholeSection = point < 0 ? pattern : pattern.left(point);
  QString fractionSection = point < 0 ? QString() : pattern.mid(point + 1);
  int decimals = int(std::count_if(fractionSection.begin(), fractionSection.end(), isPlaceholder));
  // The digits a value of its type holds reliably.
  int significant = value.type() == Variant::Type::Single ? 7 : 15;
  Decimal decimal = rounded(numberText(std::fabs(number), significant), decimals);

  QString text = formatWhole(wholeSection, decimal.whole);
  if (point >= 0) text += u'.' + formatFraction(fractionSection, decimal.fraction);
  bool shownAsZero =
      decimal.whole.isEmpty() && std::all_of(decimal.fraction.begin(), decimal.fraction.end(),
                                             [](QChar c) { return c == u'0'; });
  if (number < 0 && !shownAsZero) text.prepend(u'-');
  return text;
}

struct TimeOfDay {
  int hours, minutes, seconds;
};

// A text "h:m:s" with fields of one or two digits.
TimeOfDay timeOfDay(const Variant& value) {
  if (!value.isText()) raise(Err::TypeMismatch);
  QStringList fields = value.toText().trimmed().split(u':');
  if (fields.size() != 3) raise(Err::TypeMismatch);
  int parts[3];
  for (int i = 0; i < 3; ++i) {
    const QString& field = fields[i];
    if (field.isEmpty() || field.size() > 2 ||
        !std::all_of(field.begin(), field.end(), isAsciiDigit))
      raise(Err::TypeMismatch);
    parts[i] = field.toInt();
  }
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) raise(Err::TypeMismatch);
  return {parts[0], parts[1], parts[2]};
}

// A field letter once shows the number as it is, doubled with two digits.
QString formatTime(const Variant& value, const QString& pattern) {
  TimeOfDay time = timeOfDay(value);
  QString text;
  for (int i = 0; i < pattern.size();) {
    QChar field = pattern[i].toLower();
    if (!isTimeField(field)) {
      text += pattern[i++];
      continue;
    }
    int run = 1;
    while (i + run < pattern.size() && pattern[i + run].toLower() == field) ++run;
    int number = field == u'h' ? time.hours : field == u's' ? time.seconds : time.minutes;
    text += QString::number(number).rightJustified(run >= 2 ? 2 : 1, u'0');
    i += run;
  }
  return text;
}

}  // namespace

QString Format(const Variant& value, const QString& pattern) {
  if (pattern.isEmpty()) return value.toText();
  return isTimePattern(pattern) ? formatTime(value, pattern) : formatNumber(value, pattern);
}

}  // namespace rt
