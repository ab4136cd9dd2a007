#pragma once

#include <QString>
#include <cstdint>
#include <variant>

namespace rt {

// The runtime's variant: what a state file, a label caption read as data or a
// settings-mirror entry holds.
class Variant {
 public:
  enum class Type { Empty, Integer, Long, Single, Double, String, Boolean };

  Variant() = default;
  Variant(int16_t v) : value_(v) {}
  Variant(int32_t v) : value_(v) {}
  Variant(float v) : value_(v) {}
  Variant(double v) : value_(v) {}
  Variant(bool v) : value_(Bool{v}) {}
  Variant(const QString& v) : value_(v) {}
  Variant(const char* utf8) : value_(QString::fromUtf8(utf8)) {}

  Type type() const;
  bool isEmpty() const { return type() == Type::Empty; }
  bool isText() const { return type() == Type::String; }
  bool isNumber() const;  // Integer, Long, Single, Double or Boolean

  // True when the value takes part in arithmetic: a number, or a text that reads as one.
  bool readsAsNumber() const;

  // The value as text, the way the runtime turns a number into text: no leading
  // blank, no exponent; a Boolean as True or False; Empty as "".
  QString toText() const;
  // The value as a number; a text that does not read as one is a type mismatch.
  double toDouble() const;
  // Whole-number conversions, rounding halves to even; overflow is a runtime error.
  int16_t toInteger() const;
  int32_t toLong() const;

 private:
  struct Bool {
    bool value;
    bool operator==(const Bool&) const = default;
  };
  std::variant<std::monostate, int16_t, int32_t, float, double, QString, Bool> value_;
};

// Comparison against a number: numeric; a text that does not read as a number is
// a type mismatch; Empty counts as 0.
bool operator==(const Variant& stored, double number);
inline bool operator==(const Variant& stored, int number) {
  return stored == double(number);
}
// Comparison against a text: exact and case-sensitive; a number takes part by its
// digits; Empty counts as "".
bool operator==(const Variant& stored, const QString& text);
inline bool operator==(const Variant& stored, const char* text) {
  return stored == QString::fromUtf8(text);
}
// Two variants: numbers by value, texts exactly, and a number never equals a text.
bool operator==(const Variant& a, const Variant& b);

// Parses a text the way the runtime reads a number: optional blanks, sign,
// digits, decimal point, exponent. Returns false when the whole text is not one.
bool parseNumber(const QString& text, double* out);

// Number to text: plain decimal, never an exponent, at most `significant` digits.
QString numberText(double value, int significant = 15);

// Str(): the number (a text is read as one) with a leading blank when not negative.
QString Str(const Variant& value);

// The 16-bit integer of the runtime: leaving its range is an overflow error.
class Int16 {
 public:
  Int16(int value = 0) : value_(checked(value)) {}
  operator int16_t() const { return value_; }
  Int16& operator+=(int delta) {
    value_ = checked(int(value_) + delta);
    return *this;
  }
  Int16& operator++() { return *this += 1; }

 private:
  static int16_t checked(int value);
  int16_t value_;
};

}  // namespace rt
