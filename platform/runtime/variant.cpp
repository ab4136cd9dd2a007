#include "platform/runtime/variant.h"

#include <cmath>
#include <limits>

#include "platform/runtime/runtime_error.h"

namespace rt {

Variant::Type Variant::type() const {
  return static_cast<Type>(value_.index());
}

bool Variant::isNumber() const {
  switch (type()) {
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
    case Type::Boolean:
      return true;
    default:
      return false;
  }
}

bool Variant::readsAsNumber() const {
  if (isNumber()) return true;
  double ignored;
  return isText() && parseNumber(std::get<QString>(value_), &ignored);
}

QString Variant::toText() const {
  switch (type()) {
    case Type::Empty:
      return {};
    case Type::Integer:
      return QString::number(std::get<int16_t>(value_));
    case Type::Long:
      return QString::number(std::get<int32_t>(value_));
    case Type::Single:
      return numberText(std::get<float>(value_), 7);
    case Type::Double:
      return numberText(std::get<double>(value_), 15);
    case Type::String:
      return std::get<QString>(value_);
    case Type::Boolean:
      return std::get<Bool>(value_).value ? QStringLiteral("True") : QStringLiteral("False");
  }
  return {};
}

double Variant::toDouble() const {
  switch (type()) {
    case Type::Empty:
      return 0;
    case Type::Integer:
      return std::get<int16_t>(value_);
    case Type::Long:
      return std::get<int32_t>(value_);
    case Type::Single:
      return std::get<float>(value_);
    case Type::Double:
      return std::get<double>(value_);
    case Type::Boolean:
      return std::get<Bool>(value_).value ? -1 : 0;
    case Type::String: {
      double number;
      if (!parseNumber(std::get<QString>(value_), &number)) raise(Err::TypeMismatch);
      return number;
    }
  }
  return 0;
}

// The default floating-point rounding mode is to nearest, ties to even.
static double roundHalfEven(double value) {
  return std::nearbyint(value);
}

int16_t Variant::toInteger() const {
  double rounded = roundHalfEven(toDouble());
  if (!(rounded >= std::numeric_limits<int16_t>::min() &&
        rounded <= std::numeric_limits<int16_t>::max()))
    raise(Err::Overflow);
  return static_cast<int16_t>(rounded);
}

int32_t Variant::toLong() const {
  double rounded = roundHalfEven(toDouble());
  if (!(rounded >= std::numeric_limits<int32_t>::min() &&
        rounded <= std::numeric_limits<int32_t>::max()))
    raise(Err::Overflow);
  return static_cast<int32_t>(rounded);
}

bool operator==(const Variant& stored, double number) {
  return stored.toDouble() == number;
}

bool operator==(const Variant& stored, const QString& text) {
  return stored.toText() == text;
}

bool operator==(const Variant& a, const Variant& b) {
  bool aText = a.isText(), bText = b.isText();
  if (aText && bText) return a.toText() == b.toText();
  if (aText || bText) {
    // Empty against a text is the empty text; a number never equals a text.
    if (a.isEmpty() || b.isEmpty()) return a.toText() == b.toText();
    return false;
  }
  return a.toDouble() == b.toDouble();
}

bool parseNumber(const QString& text, double* out) {
  QString t = text.trimmed();
  if (t.isEmpty()) return false;
  int i = 0, n = t.size();
  if (t[i] == u'+' || t[i] == u'-') ++i;
  int digits = 0;
  while (i < n && t[i].isDigit() && t[i].unicode() < 128) ++i, ++digits;
  if (i < n && t[i] == u'.') {
    ++i;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (t[i] == u'e' || t[i] == u'E')) {
    int j = i + 1;
    if (j < n && (t[j] == u'+' || t[j] == u'-')) ++j;
    int expDigits = 0;
    while (j < n && t[j].isDigit() && t[j].unicode() < 128) ++j, ++expDigits;
    if (expDigits == 0) return false;
    i = j;
  }
  if (i != n) return false;
  bool ok = false;
  double value = t.toDouble(&ok);
  if (!ok) return false;
  *out = value;
  return true;
}

double Val(const QString& text) {
  int i = 0, n = int(text.size());
  while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
  int start = i;
  auto digit = [&](int at) {
    return at < n && text[at].unicode() >= '0' && text[at].unicode() <= '9';
  };
  if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
  while (digit(i)) ++i;
  if (i < n && text[i] == u'.') {
    ++i;
    while (digit(i)) ++i;
  }
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    int j = i + 1;
    if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
    if (digit(j)) {
      while (digit(j)) ++j;
      i = j;
    }
  }
  double value = 0;
  return parseNumber(text.mid(start, i - start), &value) ? value : 0;
}

QString numberText(double value, int significant) {
  if (value == 0) return QStringLiteral("0");
  if (!std::isfinite(value)) return QString::number(value);
  // Digits and exponent from one rounding, so a value just below a power of ten keeps
  // all its digits; then placed without the exponent.
  QString scientific = QString::number(std::fabs(value), 'e', significant - 1);
  int e = scientific.indexOf(u'e');
  QString digits = scientific.left(e).remove(u'.');
  int wholeDigits = scientific.mid(e + 1).toInt() + 1;
  QString text;
  if (wholeDigits <= 0)
    text = QStringLiteral("0.") + QString(-wholeDigits, u'0') + digits;
  else if (wholeDigits >= digits.size())
    text = digits + QString(wholeDigits - digits.size(), u'0');
  else
    text = digits.left(wholeDigits) + u'.' + digits.mid(wholeDigits);
  if (text.contains(u'.')) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
  }
  if (value < 0) text.prepend(u'-');
  return text;
}

QString Str(const Variant& value) {
  if (value.type() == Variant::Type::Boolean) return value.toText();
  // Str takes a number: a text is read as one (or is a type mismatch), Empty is 0.
  Variant number = value.isNumber() ? value : Variant(value.toDouble());
  QString text = number.toText();
  if (!text.startsWith(u'-')) text.prepend(u' ');
  return text;
}

int16_t Int16::checked(int value) {
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    raise(Err::Overflow);
  return static_cast<int16_t>(value);
}

}  // namespace rt
