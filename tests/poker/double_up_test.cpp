#include "platform/runtime/val.h"
#include "table_fixture.h"

namespace poker {
namespace {

class DoubleUp : public TableTest {
 protected:
  DoubleUp() { setBet("50"); }

  void expectOptions(bool enabled) {
    for (int i = 1; i < kHandSize; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(table().optO[i].Enabled(), enabled);
      EXPECT_FALSE(table().optO[i].Value());
    }
  }
};

TEST_F(DoubleUp, AWinningDrawOffersTheRound) {
  winPair("Kc");
  EXPECT_EQ(table().fraDBL.Caption(), "הכפל את זה?");
  EXPECT_EQ(doubleUpCard(0), card("Kc"));
  EXPECT_EQ(table().pic1[0].picture().toImage(), table().imgSut[2].picture().toImage());
  for (int i = 1; i < kHandSize; ++i) EXPECT_EQ(doubleUpCard(i), Card{}) << i;
  EXPECT_FALSE(table().optO[0].Visible());
  expectOptions(true);
  EXPECT_TRUE(table().cmdDl.Enabled());
}

TEST_F(DoubleUp, AHigherCardDoublesTheStakeAndAllowsAnotherRound) {
  winPair("Kc");
  pick(2, {"Ah"});
  EXPECT_EQ(doubleUpCard(2), card("Ah"));
  EXPECT_TRUE(table().DblPlayed);
  EXPECT_TRUE(table().DblWon);
  EXPECT_FALSE(table().DblLost);
  EXPECT_EQ(table().txtDbl.Text(), " 120");
  expectOptions(false);
  EXPECT_TRUE(table().cmdDl.Enabled());
}

TEST_F(DoubleUp, ALowerCardLosesTheStakeAndEndsTheGamble) {
  const struct {
    const char* dealer;
    const char* chosen;
  } cases[] = {{"Qc", "Jd"}, {"Kc", "Qh"}, {"Ac", "Kh"}, {"3c", "2h"}, {"Jc", "10h"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dealer) + " against " + c.chosen);
    winPair(c.dealer);
    pick(1, {c.chosen});
    EXPECT_TRUE(table().DblLost);
    EXPECT_FALSE(table().DblWon);
    EXPECT_EQ(table().txtDbl.Text(), "60");
    expectOptions(false);
    EXPECT_FALSE(table().cmdDl.Enabled());
    const double before = rt::Val(money());
    lose();
    EXPECT_EQ(rt::Val(money()), before - 60 - 50) << "the stake, then the bet of a lost draw";
  }
}

TEST_F(DoubleUp, ACardOfEqualRankIsDrawnAgain) {
  winPair("7c");
  pick(3, {"7h", "7s", "9d"});
  EXPECT_EQ(doubleUpCard(3), card("9d"));
  EXPECT_TRUE(table().DblWon);
}

TEST_F(DoubleUp, TheDealersVeryCardIsReplacedBeforeTheComparison) {
  winPair("7c");
  withDraws({faceDraw("7"), suitDraw(2), suitDraw(0), faceDraw("4")},
            [&] { table().optO[4].click(); });
  EXPECT_EQ(doubleUpCard(4), card("4h"));
  EXPECT_TRUE(table().DblLost);
}

TEST_F(DoubleUp, TheWagerButtonBeforeAnyPickDealsANewDealerCard) {
  winPair("Ac");
  support::ScriptedDraws draws({suitDraw(3), faceDraw("5")});
  table().cmdDl.click();
  EXPECT_EQ(draws.seeds.size(), 1u) << "the dealer's suit is drawn without re-seeding";
  EXPECT_EQ(doubleUpCard(0), card("5s"));
  EXPECT_FALSE(table().cmdDl.Enabled());
  expectOptions(true);
  EXPECT_EQ(table().txtDbl.Text(), "60");
  EXPECT_FALSE(table().DblPlayed);
}

TEST_F(DoubleUp, ANewRoundAfterAWinClearsTheCardsAndKeepsTheStake) {
  winPair("2c");
  pick(1, {"Ah"});
  newRound("9d");
  EXPECT_EQ(doubleUpCard(0), card("9d"));
  EXPECT_EQ(doubleUpCard(1), Card{});
  EXPECT_EQ(table().txtDbl.Text(), " 120");
  expectOptions(true);
  EXPECT_FALSE(table().cmdDl.Enabled());
}

// With the clock standing still every re-seed mixes the same value in; the draws
// must still move on, or a pick of equal rank would never end.
TEST_F(DoubleUp, PicksEndUnderAFrozenClock) {
  setBet("0");
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    winPair("7c");
    table().optO[1].click();
    EXPECT_NE(rankOf(table().txtF1[1].Text()), 7);
    EXPECT_TRUE(table().DblWon != table().DblLost);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace poker
