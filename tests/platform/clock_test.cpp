#include "platform/runtime/clock.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace rt {
namespace {

TEST(ClockTexts, TimeIsHhMmSsOnTwentyFourHoursAndDateIsMmDdYyyy) {
  struct Case {
    QDateTime now;
    const char* time;
    const char* date;
  } cases[] = {
      {QDateTime(QDate(2026, 12, 27), QTime(9, 0, 0)), "09:00:00", "12-27-2026"},
      {QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)), "00:00:00", "01-01-2000"},
      {QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)), "23:59:59", "12-31-1999"},
      {QDateTime(QDate(2031, 7, 4), QTime(13, 5, 9)), "13:05:09", "07-04-2031"},
      {QDateTime(QDate(987, 3, 10), QTime(12, 30, 0)), "12:30:00", "03-10-0987"},
  };
  support::Harness harness;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    harness.time.setNow(c.now);
    EXPECT_EQ(TimeText(), c.time);
    EXPECT_EQ(DateText(), c.date);
  }
}

}  // namespace
}  // namespace rt
