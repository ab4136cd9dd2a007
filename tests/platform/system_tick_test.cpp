#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/runtime/virtual_time.h"

namespace rt {
namespace {

constexpr qint64 kTick = TickSchedule::kSystemTickMs;

// Virtual time with a record of when each timer fired, in ms since the start.
struct Recorder {
  int record(int intervalMs, std::vector<qint64>& firings) {
    return time.start(intervalMs, [this, &firings] { firings.push_back(elapsed()); });
  }
  qint64 elapsed() const { return origin.msecsTo(time.now()); }

  VirtualTime time;
  const QDateTime origin = time.now();
};

TEST(SystemTick, ASecondTimerFiresEverySecondOfAnHourWithinOneTickOfItsDueTime) {
  for (int shortTimer : {0, 1, 2, 55}) {  // 0: alone
    SCOPED_TRACE(::testing::Message() << "beside a timer of " << shortTimer << " ms");
    Recorder r;
    std::vector<qint64> seconds;
    r.record(1000, seconds);
    if (shortTimer) r.time.start(shortTimer, [] {});
    r.time.advance(3600 * 1000 + kTick);
    ASSERT_EQ(seconds.size(), 3600u);
    for (size_t k = 0; k < seconds.size(); ++k) {
      const qint64 due = qint64(k + 1) * 1000;
      ASSERT_GE(seconds[k], due) << k;
      ASSERT_LT(seconds[k], due + kTick) << k;
    }
  }
}

TEST(SystemTick, AShortAndALongerTimerShareTheTick) {
  Recorder r;
  std::vector<qint64> shortFirings, tenths;
  r.record(1, shortFirings);
  r.record(100, tenths);
  r.time.advance(60 * 1000 + kTick);

  EXPECT_EQ(tenths.size(), 600u) << "ten a second on average";
  const std::set<qint64> ticks(shortFirings.begin(), shortFirings.end());
  for (qint64 at : tenths) ASSERT_TRUE(ticks.count(at)) << "fired off the tick at " << at;
  for (size_t k = 1; k < shortFirings.size(); ++k)
    ASSERT_EQ(shortFirings[k] - shortFirings[k - 1], kTick) << "once a tick, however short";
}

TEST(SystemTick, ATimerSwitchedOnBetweenTicksFirstFiresAtTheFirstTickAfterOneInterval) {
  struct Case {
    qint64 startsAt;
    int interval;
    qint64 firstFiring;
  } cases[] = {
      {80, 100, 220},    // due at 180, between the ticks at 165 and 220
      {60, 105, 165},    // due on a tick
      {30, 1000, 1045},  // the first tick after 1030
      {100, 1, 110},     // shorter than a tick: the next tick
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startsAt);
    Recorder r;
    std::vector<qint64> ticks, firings;
    r.record(kTick, ticks);  // keeps the tick going at 55, 110, 165, ...
    r.time.advance(c.startsAt);
    r.record(c.interval, firings);
    r.time.advance(c.firstFiring - c.startsAt - 1);
    EXPECT_TRUE(firings.empty());
    r.time.advance(1);
    EXPECT_EQ(firings, std::vector<qint64>{c.firstFiring});
  }
}

TEST(SystemTick, WithOnlyLongTimersRunningItWakesOnlyWhenOneIsDue) {
  Recorder r;
  std::vector<qint64> seconds, others;
  r.record(1000, seconds);
  r.record(1300, others);
  r.time.advance(13000);
  std::set<qint64> wakeups(seconds.begin(), seconds.end());
  wakeups.insert(others.begin(), others.end());
  EXPECT_EQ(seconds.back(), 13000);
  EXPECT_EQ(others.front(), 1300);
  EXPECT_EQ(wakeups.size(), 13u + 10u - 1u) << "both due at 13 s";
}

TEST(TickScheduleTest, ALateTickFiresATimerOnceAndItKeepsItsOwnDueTimes) {
  TickSchedule schedule;
  schedule.add(1, 0, 100);
  EXPECT_EQ(schedule.nextTick(), 100);
  EXPECT_EQ(schedule.tick(350), std::vector<int>{1}) << "three due times missed: one firing";
  EXPECT_EQ(schedule.nextTick(), 405) << "due at 400, one system tick after the late one";
  EXPECT_EQ(schedule.tick(405), std::vector<int>{1});
  EXPECT_EQ(schedule.nextTick(), 500);
  EXPECT_TRUE(schedule.tick(499).empty());
}

TEST(TickScheduleTest, TimersDueAtOneTickFireInOrderOfDueTimeThenOfStarting) {
  TickSchedule schedule;
  schedule.add(1, 0, 1);
  EXPECT_EQ(schedule.tick(1), std::vector<int>{1});
  schedule.add(2, 10, 100);  // due at 110
  schedule.add(3, 20, 50);   // due at 70
  schedule.add(4, 5, 105);   // due at 110 too, started after 2
  schedule.add(5, 10, 50);   // due at 60
  EXPECT_EQ(schedule.nextTick(), 56) << "one system tick after the last";
  EXPECT_EQ(schedule.tick(56), std::vector<int>{1});
  EXPECT_EQ(schedule.nextTick(), 111);
  EXPECT_EQ(schedule.tick(111), std::vector<int>({1, 5, 3, 2, 4}));
  schedule.remove(1);
  schedule.remove(2);
  schedule.remove(3);
  schedule.remove(4);
  schedule.remove(5);
  EXPECT_EQ(schedule.nextTick(), std::nullopt);
}

}  // namespace
}  // namespace rt
