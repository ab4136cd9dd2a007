#include "platform/runtime/val.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(Val, ReadsTheNumberAtTheStartOfTheText) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1000", 1000}, {" 120", 120},   {"  -30", -30}, {"+5", 5},       {"50abc", 50},
      {"12.5", 12.5}, {".5", 0.5},     {"7.", 7},      {"1e3", 1000},   {"2E-1", 0.2},
      {"3e", 3},      {"4e+", 4},      {"", 0},        {"abc", 0},      {"-", 0},
      {".", 0},       {"- 5", 0},      {"\t9", 9},     {"0050", 50},    {"1 2", 1},
      {"-5a0", -5},   {"10 + 50", 10}, {"1.5.2", 1.5}, {"12abc34", 12}, {"שניות", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value);
  }
}

}  // namespace
}  // namespace rt
