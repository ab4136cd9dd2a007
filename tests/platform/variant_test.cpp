#include "platform/runtime/variant.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime_error.h"
#include "tests/support/runtime_errors.h"

namespace rt {
namespace {

constexpr int kOverflow = 6;
constexpr int kTypeMismatch = 13;

TEST(VariantCompare, WithANumberComparesValues) {
  struct Case {
    Variant stored;
    double number;
    bool equal;
  } cases[] = {
      {Variant(int16_t(2)), 2, true}, {Variant(1), 1, true},       {Variant(1), 2, false},
      {Variant(2.5), 2.5, true},      {Variant(0.5f), 0.5, true},  {Variant("30"), 30, true},
      {Variant(" 30 "), 30, true},    {Variant("30.0"), 30, true}, {Variant("-2"), -2, true},
      {Variant("1e1"), 10, true},     {Variant("2"), 1, false},    {Variant(), 0, true},
      {Variant(), 1, false},          {Variant(true), -1, true},   {Variant(false), 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toText().toStdString() + " == " + std::to_string(c.number));
    EXPECT_EQ(c.stored == c.number, c.equal);
  }
  EXPECT_TRUE(Variant("2") == 2);
}

TEST(VariantCompare, TextThatIsNoNumberAgainstANumberIsATypeMismatch) {
  for (const char* text : {"on", "", "1:02:05", "12-31-2020", "3 apples", "-", ".", "1e"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(support::errorOf([&] { return Variant(text) == 1; }), kTypeMismatch);
  }
}

// What may be compared with a number without a type mismatch: a number, or a text that
// reads as one; an empty value is no number to read.
TEST(VariantCompare, ReadsAsNumberIsWhatComparesWithANumberWithoutAMismatch) {
  for (const Variant& value :
       {Variant(int16_t(1)), Variant(int32_t(-7)), Variant(2.5), Variant(true), Variant("1"),
        Variant(" 2 "), Variant("-3.5"), Variant("1e3")}) {
    SCOPED_TRACE(value.toText().toStdString());
    EXPECT_TRUE(value.readsAsNumber());
    EXPECT_EQ(support::errorOf([&] { return value == 1; }), 0);
  }
  for (const Variant& value :
       {Variant(), Variant(""), Variant("on"), Variant("1:02:05"), Variant("3 apples")}) {
    SCOPED_TRACE(value.toText().toStdString());
    EXPECT_FALSE(value.readsAsNumber());
  }
}

TEST(VariantCompare, WithATextIsExactAndCaseSensitive) {
  struct Case {
    Variant stored;
    const char* text;
    bool equal;
  } cases[] = {
      {Variant("on"), "on", true},       {Variant("on"), "On", false},
      {Variant("on "), "on", false},     {Variant("2"), "2", true},
      {Variant("2"), "02", false},       {Variant(1), "on", false},
      {Variant(1), "1", true},           {Variant(1), "01:00:00", false},
      {Variant(1), "01-01-2000", false}, {Variant(2.5), "2.5", true},
      {Variant(0.1 + 0.2), "0.3", true}, {Variant(), "", true},
      {Variant(), "0", false},           {Variant("שלום"), "שלום", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toText().toStdString() + " == " + c.text);
    EXPECT_EQ(c.stored == c.text, c.equal);
  }
}

TEST(VariantCompare, TwoVariantsNumberNeverEqualsText) {
  struct Case {
    Variant a, b;
    bool equal;
  } cases[] = {
      {Variant(1), Variant("1"), false},
      {Variant("1"), Variant(1), false},
      {Variant("ab"), Variant("ab"), true},
      {Variant("ab"), Variant("AB"), false},
      {Variant(int16_t(2)), Variant(2.0), true},
      {Variant(2), Variant(3), false},
      {Variant(true), Variant(-1), true},
      {Variant(), Variant(), true},
      {Variant(), Variant(""), true},
      {Variant(""), Variant(), true},
      {Variant(), Variant(0), true},
      {Variant(), Variant("0"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a.toText().toStdString() + " == " + c.b.toText().toStdString());
    EXPECT_EQ(c.a == c.b, c.equal);
  }
}

TEST(VariantText, PlainDecimalWithoutBlankOrExponent) {
  struct Case {
    Variant value;
    const char* text;
  } cases[] = {
      {Variant(7), "7"},
      {Variant(-30), "-30"},
      {Variant(int16_t(-1)), "-1"},
      {Variant(12.5), "12.5"},
      {Variant(-0.5), "-0.5"},
      {Variant(0.0), "0"},
      {Variant(1e15), "1000000000000000"},
      {Variant(1e20), "100000000000000000000"},
      {Variant(12000000.0f), "12000000"},
      {Variant(0.1f), "0.1"},
      {Variant(1.0f / 3), "0.3333333"},
      {Variant(0.1 + 0.2), "0.3"},
      {Variant(2.0 / 3), "0.666666666666667"},
      {Variant(123456789012345.6), "123456789012346"},
      {Variant(1e-5), "0.00001"},
      // Just below a power of ten: all fifteen digits stay.
      {Variant(9.99999999999999e-5), "0.0000999999999999999"},
      {Variant(99999999.9999999), "99999999.9999999"},
      {Variant(true), "True"},
      {Variant(false), "False"},
      {Variant(), ""},
      {Variant(" x "), " x "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value.toText().toStdString(), c.text);
  }
}

TEST(VariantText, StrPutsABlankBeforeNonNegativeNumbers) {
  struct Case {
    Variant value;
    const char* text;
  } cases[] = {
      {Variant(10), " 10"},     {Variant(-5), "-5"},       {Variant(0), " 0"},
      {Variant(12.5), " 12.5"}, {Variant(120.0f), " 120"}, {Variant("10"), " 10"},
      {Variant(), " 0"},        {Variant(true), "True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Str(c.value).toStdString(), c.text);
  }
  EXPECT_EQ(support::errorOf([] { Str(Variant("ten")); }), kTypeMismatch);
}

TEST(VariantInteger, Int16OverflowsPastItsRange) {
  Int16 counter(32766);
  ++counter;
  EXPECT_EQ(int16_t(counter), 32767);
  EXPECT_EQ(support::errorOf([&] { ++counter; }), kOverflow);
  EXPECT_EQ(support::errorOf([&] { counter += 1; }), kOverflow);
  EXPECT_EQ(support::errorOf([] { Int16(32768); }), kOverflow);
  EXPECT_EQ(support::errorOf([] { Int16(-32769); }), kOverflow);
  EXPECT_EQ(int16_t(Int16(-32768)), -32768);
}

TEST(VariantInteger, ToIntegerRoundsHalvesToEven) {
  struct Case {
    Variant value;
    int16_t expected;
  } cases[] = {
      {Variant(2.5), 2},         {Variant(3.5), 4},           {Variant(-2.5), -2},
      {Variant(0.5), 0},         {Variant(1.5), 2},           {Variant(2.6), 3},
      {Variant(32767.4), 32767}, {Variant(-32768.5), -32768}, {Variant("12"), 12},
      {Variant(" 7.5 "), 8},     {Variant(true), -1},         {Variant(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.toText().toStdString());
    EXPECT_EQ(c.value.toInteger(), c.expected);
  }
}

TEST(VariantInteger, ConversionErrors) {
  struct Case {
    Variant value;
    int error;
  } cases[] = {
      {Variant(32768), kOverflow}, {Variant(32767.5), kOverflow}, {Variant(-32769), kOverflow},
      {Variant(1e300), kOverflow}, {Variant("x"), kTypeMismatch}, {Variant(""), kTypeMismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.toText().toStdString());
    EXPECT_EQ(support::errorOf([&] { c.value.toInteger(); }), c.error);
  }
  EXPECT_EQ(Variant(2147483647.0).toLong(), 2147483647);
  EXPECT_EQ(Variant(-2.5).toLong(), -2);
  EXPECT_EQ(support::errorOf([] { Variant(2147483648.0).toLong(); }), kOverflow);
}

}  // namespace
}  // namespace rt
