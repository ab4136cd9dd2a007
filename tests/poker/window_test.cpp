#include <QApplication>

#include "poker/about_window.h"
#include "table_fixture.h"

namespace poker {
namespace {

QImage imageOf(const QIcon& icon) {
  return icon.pixmap(32).toImage();
}

class Window : public TableTest {};

TEST_F(Window, CaptionSizeAndPlaces) {
  frmPoc& t = table();
  EXPECT_EQ(t.Caption(), "POKER");
  EXPECT_EQ(t.window()->clientArea()->size(), QSize(394, 355));
  EXPECT_EQ(t.txtTot.Text(), "1000");
  EXPECT_EQ(t.txtBet.Text(), "");
  const int lefts[] = {120, 1080, 2040, 3000, 3960};
  for (int i = 0; i < kHandSize; ++i) {
    EXPECT_EQ(t.pic[i].Left(), lefts[i]);
    EXPECT_EQ(t.chkH[i].Caption(), "החזק");
  }
  EXPECT_EQ(t.txtF[0].widget()->parentWidget(), t.pic[0].widget());
  EXPECT_EQ(t.pic1[0].widget()->parentWidget(), t.fraDBL.widget());
}

TEST_F(Window, TheKeyboardGoesThroughTheControlsInTheirOrderAndNeverOntoACard) {
  frmPoc& t = table();
  setBet("10");
  winPair("2c");
  const QList<QWidget*> expected = {t.Command1.widget(), t.txtBet.widget(),  t.txtTot.widget(),
                                    t.cmdNew.widget(),   t.optO[1].widget(), t.optO[2].widget(),
                                    t.optO[3].widget(),  t.optO[4].widget(), t.cmdDl.widget()};
  QList<QWidget*> order;
  QWidget* w = t.Command1.widget();
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(t.window()))
      order << w;
    w = w->nextInFocusChain();
  } while (w != t.Command1.widget());
  EXPECT_EQ(order, expected);
}

TEST_F(Window, TheIconCyclesThroughTheSuitsEveryHalfSecondFromTheDiamond) {
  frmPoc& t = table();
  const QImage own = imageOf(pictures::tableIcon());
  EXPECT_EQ(imageOf(t.window()->windowIcon()), own);
  harness.advance(499);
  EXPECT_EQ(imageOf(t.window()->windowIcon()), own);
  harness.advance(1);
  EXPECT_EQ(imageOf(t.window()->windowIcon()), t.imgSut[1].picture().toImage()) << "diamond";
  for (int suit : {2, 3, 0, 1}) {
    SCOPED_TRACE(suit);
    harness.advance(500);
    EXPECT_EQ(imageOf(t.window()->windowIcon()), t.imgSut[suit].picture().toImage());
  }
}

TEST_F(Window, AboutShowsTheCompactBoxWithoutAnOwnerAndTheHandGoesOn) {
  harness.root.put("C:\\doralune\\first", "\"Anna\"\r\n");
  harness.root.put("C:\\doralune\\last", "\"Levi\"\r\n");
  setBet("10");
  deal(kLosing);
  table().Command1.click();
  auto& about = program.form<PokerAbout>();
  ASSERT_TRUE(about.Visible());
  EXPECT_EQ(about.Caption(), "About Doralune");
  EXPECT_EQ(about.lblTitle.Caption(), "Doralune Poker");
  EXPECT_EQ(about.Vers.Caption(), "Version 1.2.1 (Me)");
  EXPECT_EQ(about.Text1.Text(), "Anna Levi");
  EXPECT_EQ(about.window()->parentWidget(), nullptr);
  EXPECT_FALSE(about.window()->isModal());
  EXPECT_TRUE(table().cmdDeal.Enabled());
  drawTo(kLosing);
  EXPECT_EQ(money(), "990");
}

TEST_F(Window, SuitPicturesAndFacesAreDrawnInTheirColours) {
  frmPoc& t = table();
  for (int suit = 0; suit < 4; ++suit) {
    SCOPED_TRACE(suit);
    const QImage image = t.imgSut[suit].picture().toImage();
    EXPECT_EQ(image.size(), QSize(32, 32));
    const QColor centre = image.pixelColor(16, 16);
    if (suit < 2)
      EXPECT_GT(centre.red(), 150);
    else
      EXPECT_LT(centre.red(), 60);
    EXPECT_LT(centre.green(), 60);
  }
  EXPECT_NE(t.picF[0].picture().toImage(), t.picF[1].picture().toImage());
  EXPECT_NE(t.picF[1].picture().toImage(), t.picF[2].picture().toImage());
}

}  // namespace
}  // namespace poker
