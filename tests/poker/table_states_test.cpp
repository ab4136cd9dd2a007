#include "table_fixture.h"

namespace poker {
namespace {

struct Shown {
  bool newEnabled;
  bool drawEnabled;
  bool betEnabled;
  bool holdsEnabled;  // and clear in every state
  int mood;           // which face shows: 0 sad, 1 smiling, 2 neutral
  bool doubleUp;
};

class TableStates : public TableTest {
 protected:
  void expectState(const Shown& s) {
    frmPoc& t = table();
    EXPECT_EQ(t.cmdNew.Enabled(), s.newEnabled);
    EXPECT_EQ(t.cmdDeal.Enabled(), s.drawEnabled);
    EXPECT_EQ(t.txtBet.Enabled(), s.betEnabled);
    for (int i = 0; i < kHandSize; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(t.chkH[i].Enabled(), s.holdsEnabled);
      EXPECT_EQ(t.chkH[i].Value(), 0);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.picF[i].Visible(), i == s.mood) << "face " << i;
    EXPECT_EQ(t.fraDBL.Visible(), s.doubleUp);
  }
};

TEST_F(TableStates, OpenedDealtLostAndWon) {
  {
    SCOPED_TRACE("opened");
    expectState({false, false, true, true, 2, false});
    for (int i = 0; i < kHandSize; ++i) {
      EXPECT_EQ(table().txtF[i].Text(), "");
      EXPECT_TRUE(table().pic[i].picture().isNull());
    }
  }
  setBet("10");
  deal(kLosing);
  {
    SCOPED_TRACE("dealt");
    expectState({false, true, false, true, 2, false});
    EXPECT_EQ(text(table().hand()), text(hand(kLosing)));
  }
  drawTo(kLosing);
  {
    SCOPED_TRACE("lost");
    expectState({true, false, true, false, 0, false});
  }
  deal(kPairOfKings);
  drawTo(kPairOfKings, kHoldAll, "2c");
  {
    SCOPED_TRACE("won");
    expectState({true, false, true, false, 1, true});
  }
  deal(kLosing);
  {
    SCOPED_TRACE("dealt again");
    expectState({false, true, false, true, 2, false});
    for (int i = 0; i < kHandSize; ++i) EXPECT_EQ(doubleUpCard(i), Card{}) << i;
  }
}

TEST_F(TableStates, TheDealtHandsNameShowsAtOnceAndIsNotPaid) {
  setBet("10");
  deal(kPairOfKings);
  EXPECT_EQ(table().lblMess.Caption(), caption::Pair);
  EXPECT_EQ(table().lblamt.Caption(), "");
  drawTo(kLosing);
  EXPECT_EQ(table().lblMess.Caption(), "");
  EXPECT_EQ(money(), "990");
}

TEST_F(TableStates, HeldCardsStayAndTheOthersAreReplaced) {
  setBet("10");
  deal(kLosing);
  drawTo("2h 5d 7c 9s 2d", {true, true, true, true, false});
  EXPECT_EQ(text(table().hand()), "2h 5d 7c 9s 2d");
}

TEST_F(TableStates, ANewCardEqualToAHeldCardIsTheOneDrawnAgain) {
  setBet("10");
  deal(kLosing);
  table().chkH[1].click();
  // The new card 2 comes up as the held 5 of diamonds, then as a 6.
  withDraws({suitDraw(0), suitDraw(1), suitDraw(2), suitDraw(3), faceDraw("3"), faceDraw("5"),
             faceDraw("8"), faceDraw("9"), faceDraw("6")},
            [&] { table().cmdDeal.click(); });
  EXPECT_EQ(text(table().hand()), "3h 5d 6d 8c 9s");
}

TEST_F(TableStates, RestartingAfterADealEnablesNewWhileTheHandWaitsForItsDraw) {
  setMoney("0");
  setBet("0");
  harness.prompter.answer(rt::MsgResult::Yes);
  deal(kLosing);
  expectState({true, true, false, true, 2, false});
  EXPECT_EQ(money(), "1000");
}

}  // namespace
}  // namespace poker
