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

// Sets the time zone for the life of the object.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone)
      : saved_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zone);
  }
  ~ScopedTimeZone() {
    if (had_)
      qputenv("TZ", saved_);
    else
      qunsetenv("TZ");
  }

 private:
  QByteArray saved_;
  bool had_;
};

// The texts are kept for one second of the epoch: every other second, the next one, one a
// minute, a day or a year on, one across a change of the zone's offset and one back in time
// (the clock set back), gives its own texts.
TEST(SecondTexts, EachSecondOfTheEpochHasItsOwnTexts) {
  ScopedTimeZone zone("Asia/Jerusalem");
  struct Case {
    qint64 epochSecond;
    const char* time;
    const char* date;
  } cases[] = {
      {1798354800, "09:00:00", "12-27-2026"}, {1798354800, "09:00:00", "12-27-2026"},
      {1798354801, "09:00:01", "12-27-2026"}, {1798354859, "09:00:59", "12-27-2026"},
      {1798354860, "09:01:00", "12-27-2026"}, {1798408799, "23:59:59", "12-27-2026"},
      {1798408800, "00:00:00", "12-28-2026"}, {1798754399, "23:59:59", "12-31-2026"},
      {1798754400, "00:00:00", "01-01-2027"}, {1774569599, "01:59:59", "03-27-2026"},
      {1774569600, "03:00:00", "03-27-2026"}, {1798354800, "09:00:00", "12-27-2026"},
  };
  SecondTexts texts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.epochSecond);
    const SecondTexts::Texts& at = texts.at(c.epochSecond);
    EXPECT_EQ(at.time, c.time);
    EXPECT_EQ(at.date, c.date);
  }
}

// The machine's clock gives the texts of the moment it is read: of a reading of the time
// between two readings of the texts, one of the two.
TEST(SystemClockTexts, AgreeWithTheTimeOfDay) {
  SystemClock clock;
  const QString timeBefore = clock.timeText(), dateBefore = clock.dateText();
  const QDateTime now = clock.now();
  const QString timeAfter = clock.timeText(), dateAfter = clock.dateText();
  EXPECT_TRUE(now.toString("hh:mm:ss") == timeBefore || now.toString("hh:mm:ss") == timeAfter)
      << now.toString().toStdString();
  EXPECT_TRUE(now.toString("MM-dd-yyyy") == dateBefore || now.toString("MM-dd-yyyy") == dateAfter)
      << now.toString().toStdString();
}

}  // namespace
}  // namespace rt
