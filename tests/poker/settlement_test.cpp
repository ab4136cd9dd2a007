#include "poker/settlement.h"

#include <gtest/gtest.h>

namespace poker {
namespace {

TEST(Settlement, TheStakeWhenTheDoubleUpWasPlayedElseTheWin) {
  const struct {
    const char* name;
    Pending pending;
    double money;
  } cases[] = {
      {"nothing_pending", {}, 1000},
      {"win_not_gambled", {.stake = 60, .winAmount = 10}, 1010},
      {"stake_won", {.dblPlayed = true, .dblWon = true, .stake = 240, .winAmount = 10}, 1240},
      {"stake_lost", {.dblPlayed = true, .dblLost = true, .stake = 240, .winAmount = 10}, 760},
      {"played_without_a_result", {.dblPlayed = true, .stake = 60, .winAmount = 10}, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(settled(1000, c.pending), c.money);
  }
}

TEST(Settlement, PicksAreJudgedByRankWithTheAceHigh) {
  const struct {
    const char* chosen;
    const char* dealer;
    PickOutcome outcome;
  } cases[] = {
      {"A", "K", PickOutcome::Won},   {"J", "Q", PickOutcome::Lost}, {"Q", "K", PickOutcome::Lost},
      {"7", "7", PickOutcome::Again}, {"10", "9", PickOutcome::Won}, {"2", "A", PickOutcome::Lost},
      {"J", "10", PickOutcome::Won},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chosen) + " against " + c.dealer);
    EXPECT_EQ(judgePick(c.chosen, c.dealer), c.outcome);
  }
}

}  // namespace
}  // namespace poker
