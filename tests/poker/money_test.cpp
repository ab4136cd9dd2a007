#include "table_fixture.h"

namespace poker {
namespace {

const QString kNotEnough100 = "אין לך מספיק כדי להמר 100 הנמך את ההימור";
const QString kRestartAtNew = "הפסדת את כל הכסף, רוצה להתחיל מחדש?";
const QString kRestartAfterDeal = "הפסדת את כל הכסף, מעוניין להתחיל מחדש?";

class Money : public TableTest {};

TEST_F(Money, ALostBetComesOffAtOnceAndTheNextNewAddsNothing) {
  setBet("50");
  lose();
  EXPECT_EQ(money(), "950");
  EXPECT_EQ(table().lblMess.Caption(), "");
  EXPECT_EQ(table().lblamt.Caption(), "");
  deal(kLosing);
  EXPECT_EQ(money(), "950");
}

TEST_F(Money, AWinShowsWithTheBetAndIsCreditedAtTheNextNew) {
  setBet("50");
  winPair("2c");
  EXPECT_EQ(table().lblMess.Caption(), caption::Pair);
  EXPECT_EQ(table().lblamt.Caption(), " 10 + 50");
  EXPECT_EQ(table().txtDbl.Text(), "60");
  EXPECT_EQ(money(), "1000");
  deal(kLosing);
  EXPECT_EQ(money(), "1010");
  EXPECT_EQ(table().lblamt.Caption(), "");
}

TEST_F(Money, AStakeWonTwiceAndLostTheThirdTimeTakesTheDoubledStake) {
  setBet("50");
  winPair("2c");
  pick(1, {"Ah"});
  EXPECT_EQ(table().txtDbl.Text(), " 120");
  newRound("3c");
  pick(2, {"Ad"});
  EXPECT_EQ(table().txtDbl.Text(), " 240");
  newRound("Kc");
  pick(3, {"Qd"});
  EXPECT_EQ(table().txtDbl.Text(), " 240");
  EXPECT_EQ(money(), "1000");
  deal(kLosing);
  EXPECT_EQ(money(), "760");
}

TEST_F(Money, ANewRoundLeftWithoutAPickSettlesAsTheWonPick) {
  setBet("50");
  winPair("2c");
  pick(1, {"Ah"});
  newRound("Ac");
  deal(kLosing);
  EXPECT_EQ(money(), "1120");
}

TEST_F(Money, ABetOfNothingLosesNothingAndStillWinsTheFixedPay) {
  setBet("0");
  lose();
  EXPECT_EQ(money(), "1000");
  winPair("2c");
  EXPECT_EQ(table().txtDbl.Text(), "10");
  deal(kLosing);
  EXPECT_EQ(money(), "1010");
}

TEST_F(Money, ABetAboveTheMoneyIsRefusedAndNothingIsDealt) {
  setMoney("30");
  setBet("100");
  harness.prompter.answer(rt::MsgResult::OK);
  withDraws({}, [&] { table().cmdNew.click(); });
  EXPECT_EQ(harness.prompter.messages(), QStringList{kNotEnough100});
  EXPECT_EQ(harness.prompter.shown().front().title, "פוקר");
  EXPECT_EQ(table().txtF[0].Text(), "");
  EXPECT_FALSE(table().cmdDeal.Enabled());
  EXPECT_EQ(money(), "30");
  EXPECT_EQ(table().txtBet.Text(), "100");
}

TEST_F(Money, ARefusedNewKeepsTheWinThatIsStillToBeCredited) {
  setBet("50");
  winPair("2c");
  setMoney("30");
  setBet("100");
  harness.prompter.answer(rt::MsgResult::OK);
  table().cmdNew.click();
  setBet("10");
  deal(kLosing);
  EXPECT_EQ(money(), "40");
}

TEST_F(Money, WithNoMoneyLeftARefusedNewOffersARestart) {
  setMoney("0");
  setBet("100");
  harness.prompter.answer(rt::MsgResult::OK);
  harness.prompter.answer(rt::MsgResult::Yes);
  withDraws({}, [&] { table().cmdNew.click(); });
  ASSERT_EQ(harness.prompter.shown().size(), 2u);
  const auto& question = harness.prompter.shown()[1];
  EXPECT_EQ(question.text, kRestartAtNew);
  EXPECT_EQ(question.title, "פוקר");
  EXPECT_EQ(question.buttons, rt::MsgButtons::YesNo);
  EXPECT_EQ(question.icon, rt::MsgIcon::None);
  EXPECT_EQ(money(), "1000");
  EXPECT_EQ(table().txtBet.Text(), "10");
  EXPECT_EQ(table().txtF[0].Text(), "");
  EXPECT_FALSE(harness.exit.ended);
}

TEST_F(Money, DecliningTheRestartEndsTheProgram) {
  setMoney("-20");
  setBet("100");
  harness.prompter.answer(rt::MsgResult::OK);
  harness.prompter.answer(rt::MsgResult::No);
  table().cmdNew.click();
  EXPECT_TRUE(harness.exit.ended);
  EXPECT_EQ(money(), "0");
}

// Money 50 and bet 50: a pair's stake of 60 lost leaves -10 at the next New.
class MoneyRunOut : public Money {
 protected:
  void loseTheStake() {
    setMoney("50");
    setBet("50");
    winPair("Kc");
    pick(1, {"Qd"});
    EXPECT_TRUE(table().DblLost);
  }
};

TEST_F(MoneyRunOut, TheRestartQuestionComesAfterTheNewCardsAreOnTheTable) {
  loseTheStake();
  harness.prompter.answer(rt::MsgResult::Yes, [&] {
    EXPECT_EQ(money(), "0");
    EXPECT_EQ(table().txtF[0].Text(), "2");
  });
  deal(kLosing);
  EXPECT_EQ(harness.prompter.messages(), QStringList{kRestartAfterDeal});
  EXPECT_EQ(money(), "1000");
  EXPECT_EQ(table().txtBet.Text(), "10");
  EXPECT_EQ(text(table().hand()), text(hand(kLosing)));
}

TEST_F(MoneyRunOut, AGambledAwayWinIsNotCreditedAgainByTheNextNew) {
  loseTheStake();
  harness.prompter.answer(rt::MsgResult::Yes);
  deal(kPairOfKings);
  ASSERT_TRUE(table().cmdNew.Enabled());
  deal(kLosing);
  EXPECT_EQ(money(), "1000");
}

TEST_F(MoneyRunOut, DecliningTheRestartAfterADealEndsTheProgram) {
  loseTheStake();
  harness.prompter.answer(rt::MsgResult::No);
  deal(kLosing);
  EXPECT_TRUE(harness.exit.ended);
}

}  // namespace
}  // namespace poker
