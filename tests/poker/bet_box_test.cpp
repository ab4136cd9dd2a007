#include <QFocusEvent>
#include <QTest>

#include "table_fixture.h"

namespace poker {
namespace {

class BetBox : public TableTest {
 protected:
  QWidget* editor(rt::TextBox& box) { return box.widget(); }
  // The keyboard moves on from the bet box to another control.
  void leaveBetBox() {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(editor(table().txtBet), &out);
  }
};

TEST_F(BetBox, NewWaitsForTheFirstChangeOfTheBet) {
  EXPECT_FALSE(table().cmdNew.Enabled());
  table().txtBet.type("5");
  EXPECT_TRUE(table().cmdNew.Enabled());
}

TEST_F(BetBox, ADoubleClickAddsTen) {
  table().txtBet.doubleClick();
  EXPECT_EQ(table().txtBet.Text(), "10");
  EXPECT_TRUE(table().cmdNew.Enabled());
  setBet("50");
  table().txtBet.doubleClick();
  EXPECT_EQ(table().txtBet.Text(), "60");
}

TEST_F(BetBox, BetAndMoneyTakeTypedDigitsOnlyBackspaceIncluded) {
  for (rt::TextBox* box : {&table().txtBet, &table().txtTot}) {
    SCOPED_TRACE(box->name().toStdString());
    box->setText("");
    QTest::keyClicks(editor(*box), "1x2-3 .4");
    EXPECT_EQ(box->Text(), "1234");
    QTest::keyClick(editor(*box), Qt::Key_End);
    QTest::keyClick(editor(*box), Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), "1234");
    QTest::keyClick(editor(*box), Qt::Key_Home);
    QTest::keyClick(editor(*box), Qt::Key_Delete);
    EXPECT_EQ(box->Text(), "234");
  }
}

TEST_F(BetBox, PastedTextKeepsItsDigitsOnly) {
  table().txtBet.paste("-5a0");
  EXPECT_EQ(table().txtBet.Text(), "50");
  setMoney("");
  table().txtTot.paste(" 1e3");
  EXPECT_EQ(money(), "13");
}

TEST_F(BetBox, LeavingItWithABetAboveTheMoneySetsTheBetBackToTen) {
  setBet("2000");
  harness.prompter.answer(rt::MsgResult::OK);
  leaveBetBox();
  EXPECT_EQ(harness.prompter.messages(), QStringList{"אתה לא יכול להמר יותר מ- 1000"});
  EXPECT_EQ(table().txtBet.Text(), "10");
  setBet("1000");
  leaveBetBox();
  EXPECT_EQ(table().txtBet.Text(), "1000");
}

}  // namespace
}  // namespace poker
