#include "platform/runtime/format.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime_error.h"
#include "tests/support/runtime_errors.h"

namespace rt {
namespace {

struct Case {
  Variant value;
  const char* pattern;
  const char* expected;
};

void expectFormats(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.toText().toStdString() + " with " + c.pattern);
    EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)).toStdString(), c.expected);
  }
}

// The runtime error number Format raises; 0 when it raises none.
int formatError(const Variant& value, const char* pattern) {
  return support::errorOf([&] { Format(value, QString::fromUtf8(pattern)); });
}

constexpr int kTypeMismatch = 13;

TEST(FormatNumber, DigitPlaceholders) {
  expectFormats({
      {99.6, "00", "100"},
      {7, "00", "07"},
      {0, "00", "00"},
      {57, "###", "57"},
      {100, "###", "100"},
      {0, "###", ""},
      {0.4, "###", ""},
      {0.5, "####.00", ".50"},
      {25, "####.00", "25.00"},
      {12345.678, "####.00", "12345.68"},
      {1025.0 / 1024, "0.00", "1.00"},
      {1536.0 / 1024, "0.00", "1.50"},
      {1024000.0 / 1024, "0.00", "1000.00"},
      {1.5, "0.0#", "1.5"},
      {1.25, "0.0#", "1.25"},
      {1, "0.0#", "1.0"},
      {true, "0", "-1"},
  });
}

TEST(FormatNumber, RoundsHalfAwayFromZeroOnTheDecimalValue) {
  expectFormats({
      {12.345, "####.00", "12.35"},
      {0.125, "0.00", "0.13"},
      {1.005, "0.00", "1.01"},
      {2.675, "0.00", "2.68"},
      {4.5, "00", "05"},
      {5.5, "00", "06"},
      {0.994, "0.00", "0.99"},
      {9.995, "0.00", "10.00"},
      {0.999, "###", "1"},
      {-12.345, "####.00", "-12.35"},
      {-2.5, "0", "-3"},
  });
}

TEST(FormatNumber, GroupsThousands) {
  expectFormats({
      {12345678.0 / 1024000, "###,###,##0.00", "12.06"},
      {1048576.0 / 1024000, "###,###,##0.00", "1.02"},
      {1234567.5, "###,###,##0.00", "1,234,567.50"},
      {999999.999, "###,###,##0.00", "1,000,000.00"},
      {1234567890.0, "###,###,##0.00", "1,234,567,890.00"},
      {0.004, "###,###,##0.00", "0.00"},
      {-1234567.5, "###,###,##0.00", "-1,234,567.50"},
      {1234, "#,##0", "1,234"},
  });
}

TEST(FormatNumber, SignLiteralsTextsAndSingles) {
  expectFormats({
      {-7, "00", "-07"},
      {-0.001, "0.00", "0.00"},
      {-0.4, "###", ""},
      {1.5, "0.00 KB", "1.50 KB"},
      {42, "(0)", "(42)"},
      {"12.5", "0.00", "12.50"},
      {" 30", "00", "30"},
      {12345678.0f / 1024000.0f, "###,###,##0.00", "12.06"},
      {0.125f, "0.00", "0.13"},
      {12.5, ".00", "12.50"},
      {12.5, "", "12.5"},
  });
}

TEST(FormatNumber, TextThatIsNoNumberIsATypeMismatch) {
  for (const char* text : {"abc", "on", "1:2:5", ""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(formatError(text, "0.00"), kTypeMismatch);
  }
}

TEST(FormatTime, TwoDigitFields) {
  expectFormats({
      {"1:2:5", "HH:MM:SS", "01:02:05"},
      {"0:59:59", "HH:MM:SS", "00:59:59"},
      {"00:00:59", "HH:MM:SS", "00:00:59"},
      {"0:1:0", "HH:MM:SS", "00:01:00"},
      {"23:59:59", "HH:MM:SS", "23:59:59"},
      {"1:2:5", "hh:mm:ss", "01:02:05"},
      {"1:2:5", "hh:nn:ss", "01:02:05"},
      {"1:2:5", "h:m:s", "1:2:5"},
      {"13:7:9", "h.nn", "13.07"},
  });
}

TEST(FormatTime, WhatIsNoTimeOfDayIsATypeMismatch) {
  for (const char* text : {"24:0:0", "1:60:0", "1:0:60", "1:2", "1:2:3:4", "a:b:c",
                           "1:2:", "123:0:0", "1:2:5.5", "-1:2:3", ""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(formatError(text, "HH:MM:SS"), kTypeMismatch);
  }
  EXPECT_EQ(formatError(3725, "HH:MM:SS"), kTypeMismatch);
  EXPECT_EQ(formatError(Variant(), "HH:MM:SS"), kTypeMismatch);
}

}  // namespace
}  // namespace rt
