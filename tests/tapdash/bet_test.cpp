#include "tapdash_fixture.h"

namespace tapdash {
namespace {

template <class Set>
class BetGame : public LanguageTest<Set> {
 protected:
  // The summary of a 30-second turn with the bet window open.
  void openBetAfterATurn() {
    this->openGame();
    this->playTurn(30);
    this->openBet();
  }
  // The number after each step, looked at once the step's system tick has come.
  QStringList rolled(int ticks) {
    QStringList shown;
    this->harness.advance(support::kSystemTickMs);
    for (int tick = 0; tick < ticks; ++tick) {
      this->harness.advance(120);
      shown << this->bet().Label1.Caption();
    }
    return shown;
  }
};
TYPED_TEST_SUITE(BetGame, BothLanguages, LanguageName);

TYPED_TEST(BetGame, DirectivesUnlockBetWhichRollsUpToTheTargetAndStops) {
  this->openBetAfterATurn();
  auto& bet = this->bet();
  const BetTexts& texts = TypeParam::bet();
  EXPECT_EQ(this->draws.seeded, 1) << "the bet's load seeds the generator";
  EXPECT_EQ(this->lastBox().text, texts.loadMessage);
  EXPECT_FALSE(bet.OKButton.Enabled());
  EXPECT_FALSE(bet.Label1.Visible());
  EXPECT_FALSE(bet.Command2.Visible());

  this->ok();
  this->click(bet.Command1);
  EXPECT_EQ(this->lastBox().text, texts.rules);
  EXPECT_EQ(this->lastBox().icon, texts.rulesIcon);
  EXPECT_TRUE(bet.OKButton.Enabled());
  EXPECT_FALSE(bet.Command1.Enabled());
  EXPECT_TRUE(bet.Label1.Visible() && bet.Label2.Visible());
  EXPECT_TRUE(bet.Shape1.Visible() && bet.Shape2.Visible());

  this->ok([this] { this->draws.next = {3.5 / 60}; });
  this->click(bet.OKButton);
  EXPECT_EQ(this->lastBox().text, texts.ready);
  EXPECT_EQ(bet.Label3.Caption(), "4");
  EXPECT_FALSE(bet.OKButton.Enabled());
  EXPECT_TRUE(bet.Command2.Visible() && bet.Command2.Enabled());
  EXPECT_EQ(this->rolled(7), (QStringList{"0", "1", "2", "3", "4", "4", "4"}));
  EXPECT_FALSE(bet.Timer1.Enabled());
  EXPECT_TRUE(bet.Timer2.Enabled());
}

TYPED_TEST(BetGame, ATargetOfOneStopsAfterTheSecondTick) {
  this->openBetAfterATurn();
  this->betOn(1);
  EXPECT_EQ(this->rolled(4), (QStringList{"0", "1", "1", "1"}));
}

TYPED_TEST(BetGame, ContinueWaitsForTheNumberToStopEvenBeforeTheFirstTick) {
  this->openBetAfterATurn();
  auto& bet = this->bet();
  this->betOn(20);
  struct Moment {
    const char* what;
    qint64 after;  // ms since the last look
    int shown;
  } moments[] = {{"before the first step", 0, 0},
                 {"after five steps", 5 * 120 + support::kSystemTickMs, 4}};
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    this->harness.advance(m.after);
    this->ok();
    this->click(bet.Command2);
    EXPECT_EQ(this->lastBox().text, TypeParam::bet().stillRolling);
    EXPECT_TRUE(bet.isLoaded());
    EXPECT_EQ(bet.BetNumber, m.shown);
  }
  EXPECT_FALSE(this->harness.exit.ended);
}

TYPED_TEST(BetGame, BackKeepsTheTimeAndGambleStaysDisabled) {
  this->openBetAfterATurn();
  this->click(this->bet().CancelButton);
  EXPECT_FALSE(this->bet().isLoaded());
  EXPECT_TRUE(this->summary().Enabled());
  EXPECT_EQ(this->summary().Label2.Caption(), "30");
  EXPECT_FALSE(this->summary().Command3.Enabled());
}

TYPED_TEST(BetGame, ALaterBetRollsFromZeroToItsOwnLowerTarget) {
  this->openBetAfterATurn();
  this->betOn(9);
  this->harness.advance(10 * 120 + support::kSystemTickMs);
  this->click(this->bet().Command2);
  EXPECT_EQ(this->summary().Label2.Caption(), "9");
  this->click(this->summary().OKButton);

  this->startTurn();
  this->harness.advance(1000);
  this->clickSquare();
  this->openBet();
  this->betOn(3);
  EXPECT_EQ(this->rolled(5), (QStringList{"0", "1", "2", "3", "3"}));
  this->click(this->bet().Command2);
  EXPECT_EQ(this->summary().Label2.Caption(), "3");
}

}  // namespace
}  // namespace tapdash
