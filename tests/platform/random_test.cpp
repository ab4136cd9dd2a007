#include "platform/runtime/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/scripted_draws.h"

namespace {

std::vector<double> draws(int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(rt::Rnd());
  return values;
}

TEST(Rnd, AFreshProgramDrawsTheSameSequenceInEveryRun) {
  std::vector<double> first, second;
  {
    support::Harness harness;
    first = draws(20);
  }
  {
    support::Harness harness;
    second = draws(20);
  }
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::set<double>(first.begin(), first.end()).size(), first.size());
}

TEST(Rnd, SeedingTwiceWithOneClockValueNeverRepeatsTheDraws) {
  support::Harness harness;
  rt::Randomize(rt::TimerSeconds());
  std::vector<double> afterFirst = draws(5);
  rt::Randomize(rt::TimerSeconds());
  std::vector<double> afterSecond = draws(5);
  EXPECT_NE(afterFirst, afterSecond);

  // Seeding mixes into the running state: the same seed twice in a row moves on too.
  rt::Randomize(7);
  double once = rt::Rnd();
  rt::Randomize(7);
  rt::Randomize(7);
  EXPECT_NE(rt::Rnd(), once);
}

TEST(Rnd, WholeNumbersFromOneToNCoverTheRangeAndNeverLeaveIt) {
  support::Harness harness;
  std::set<int> seen;
  for (int i = 0; i < 13000; ++i) {
    double draw = rt::Rnd();
    ASSERT_GE(draw, 0.0);
    ASSERT_LT(draw, 1.0);
    int card = int(draw * 13) + 1;
    ASSERT_GE(card, 1);
    ASSERT_LE(card, 13);
    seen.insert(card);
  }
  EXPECT_EQ(seen.size(), 13u);
}

TEST(TimerSeconds, CountsFromMidnightWithTheFraction) {
  support::Harness harness;
  harness.time.setNow(QDateTime(QDate(2026, 12, 27), QTime(13, 20, 5, 250)));
  EXPECT_DOUBLE_EQ(rt::TimerSeconds(), 13 * 3600 + 20 * 60 + 5.25);
}

TEST(ScriptedDraws, AnswerInOrderAndRecordTheSeeds) {
  support::Harness harness;
  support::ScriptedDraws scripted({0.5, 0.25});
  rt::Randomize(3);
  EXPECT_EQ(rt::Rnd(), 0.5);
  EXPECT_EQ(rt::Rnd(), 0.25);
  EXPECT_EQ(scripted.seeds, std::vector<double>{3});
}

}  // namespace
