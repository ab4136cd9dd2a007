#include "tapdash_fixture.h"

namespace tapdash {
namespace {

template <class Set>
class GameTurn : public LanguageTest<Set> {};
TYPED_TEST_SUITE(GameTurn, BothLanguages, LanguageName);

TYPED_TEST(GameTurn, IdleAfterLoadOnlyTheMenuBarShows) {
  this->openGame();
  auto& game = this->game();
  EXPECT_FALSE(game.Picture1.Visible());
  EXPECT_FALSE(game.Label1.Visible());
  EXPECT_FALSE(game.Label2.Visible());
  EXPECT_FALSE(game.Label3.Visible());
  EXPECT_FALSE(game.con.Visible());
  EXPECT_TRUE(game.start.reachable());
  EXPECT_FALSE(game.ng.Enabled());
  EXPECT_FALSE(game.options.Enabled());
  EXPECT_FALSE(game.height1.Enabled());
  EXPECT_FALSE(game.cc.Enabled());
  EXPECT_FALSE(game.icon1.Enabled());
  this->harness.advance(10000);
  EXPECT_EQ(game.Label1.Caption(), "0");
  EXPECT_EQ(this->draws.drawn, 0) << "the square does not move before a turn";
}

TYPED_TEST(GameTurn, StartAfterATurnCountsOnFromTheLastValue) {
  this->openGame();
  auto& game = this->game();
  this->playTurn(12);
  EXPECT_EQ(game.Label1.Caption(), "12");
  this->click(this->summary().OKButton);

  this->startTurn();
  const support::ScriptedPrompter::Shown& box = this->lastBox();
  EXPECT_EQ(box.text, TypeParam::game().startBox.text);
  EXPECT_EQ(box.icon, rt::MsgIcon::Information);
  EXPECT_EQ(game.Label1.Caption(), "13");
  this->harness.advance(999);
  EXPECT_EQ(game.Label1.Caption(), "13");
  this->harness.advance(1);
  EXPECT_EQ(game.Label1.Caption(), "14");
  EXPECT_TRUE(game.Picture1.Visible());
  EXPECT_TRUE(game.Label1.Visible());
  EXPECT_TRUE(game.Label2.Visible());
  EXPECT_FALSE(game.Label3.Visible());
  EXPECT_TRUE(game.ng.Enabled());
  EXPECT_FALSE(game.start.Enabled());
  EXPECT_TRUE(game.options.Enabled());
  EXPECT_EQ(game.mousePointer(), rt::MousePointer::Custom);
}

TYPED_TEST(GameTurn, ContinueCountsFromZeroAndStaysOnTheMenu) {
  this->openGame();
  auto& game = this->game();
  this->playTurn(31);
  this->click(this->summary().OKButton);
  ASSERT_TRUE(game.con.reachable());

  this->pick(game.con);
  EXPECT_EQ(game.Label1.Caption(), "0");
  this->harness.advance(1000);
  EXPECT_EQ(game.Label1.Caption(), "1");
  EXPECT_FALSE(game.options.Enabled()) << "Continue disables Options as its last step";
  EXPECT_FALSE(game.ng.Enabled());
  EXPECT_FALSE(game.start.Enabled());

  this->harness.advance(5000);
  this->pick(game.con);
  EXPECT_EQ(game.Label1.Caption(), "0") << "Continue during a turn starts the count again";
}

TYPED_TEST(GameTurn, NewGameKeepsTheCountRunningAndPutsBackTheDefaults) {
  this->openGame();
  auto& game = this->game();
  this->startTurn();
  game.height1.setEnabled(true);
  this->pick(game.vd);
  this->pick(game.large);
  this->harness.advance(7000 + support::kSystemTickMs);
  ASSERT_EQ(game.Label1.Caption(), "7");

  this->ok();
  this->pick(game.ng);
  EXPECT_EQ(this->lastBox().text, TypeParam::game().newGameBox.text);
  EXPECT_EQ(this->lastBox().icon, rt::MsgIcon::Exclamation);
  EXPECT_EQ(game.Label1.Caption(), "7");
  this->harness.advance(1000);
  EXPECT_EQ(game.Label1.Caption(), "8");
  EXPECT_EQ(game.Timer1.Interval(), 300);
  EXPECT_EQ(game.Picture1.Width(), 495);
  EXPECT_EQ(game.Picture1.Height(), 495);
  EXPECT_TRUE(game.options.Enabled());
}

TYPED_TEST(GameTurn, TimeHidesTheCounterUntilTheNextStartOrContinue) {
  this->openGame();
  auto& game = this->game();
  this->startTurn();
  this->pick(game.time);
  this->pick(game.time);
  EXPECT_FALSE(game.Label1.Visible());
  EXPECT_FALSE(game.Label2.Visible());
  this->harness.advance(3000);
  EXPECT_EQ(game.Label1.Caption(), "3") << "hidden, the counter still counts";
  this->clickSquare();
  this->click(this->summary().OKButton);
  this->startTurn();
  EXPECT_TRUE(game.Label1.Visible());
  EXPECT_TRUE(game.Label2.Visible());
}

TYPED_TEST(GameTurn, AClickOnTheSquareAlwaysWinsAndTheCountRunsUnderTheMessage) {
  this->openGame();
  auto& game = this->game();
  this->startTurn();
  this->harness.advance(2000);
  this->ok([this] { this->harness.advance(3000); });
  this->click(game.Picture1);

  const support::ScriptedPrompter::Shown& win = this->harness.prompter.shown().back();
  EXPECT_EQ(win.text, TypeParam::game().winBox.text);
  EXPECT_EQ(win.title, TypeParam::game().winBox.title);
  EXPECT_EQ(win.icon, rt::MsgIcon::Information);
  EXPECT_EQ(game.Label1.Caption(), "5");
  this->harness.advance(5000);
  EXPECT_EQ(game.Label1.Caption(), "5");
  EXPECT_FALSE(game.Picture1.Visible());
  EXPECT_EQ(game.Label3.Caption(), TypeParam::game().afterTurn);
  EXPECT_TRUE(game.Label3.Visible());
  EXPECT_TRUE(game.start.Enabled());
  EXPECT_FALSE(game.ng.Enabled());
  EXPECT_FALSE(game.options.Enabled());
  EXPECT_FALSE(game.Enabled());
  EXPECT_EQ(game.mousePointer(), rt::MousePointer::Default);
  EXPECT_TRUE(this->template isShown<typename TestFixture::Summary>());
}

TYPED_TEST(GameTurn, TheCountStopsAtItsLargestValue) {
  this->openGame();
  auto& game = this->game();
  game.SecondsCount = 32765;
  this->startTurn();
  this->harness.advance(10000);
  EXPECT_EQ(game.Label1.Caption(), "32767");
  EXPECT_FALSE(this->harness.exit.ended);
}

TYPED_TEST(GameTurn, ShiftOpensTheCodeDialogEvenBeforeATurnAndOtherKeysDoNothing) {
  this->openGame();
  this->press(this->game(), Qt::Key_A);
  this->press(this->game(), Qt::Key_Insert);
  EXPECT_FALSE(this->code().isLoaded());
  this->press(this->game(), Qt::Key_Shift);
  EXPECT_TRUE(this->template isShown<typename TestFixture::Code>());
  EXPECT_FALSE(this->game().Enabled());
}

}  // namespace
}  // namespace tapdash

namespace tapdash {
namespace {

int redPixels(const QImage& image) {
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == QColor(255, 0, 0)) ++red;
  return red;
}

template <class Set>
class GameLooks : public LanguageTest<Set> {};
TYPED_TEST_SUITE(GameLooks, BothLanguages, LanguageName);

TYPED_TEST(GameLooks, TheSquareIsTheOnlySolidRedInTheWindow) {
  this->openGame();
  this->startTurn();
  QWidget* square = this->game().Picture1.widget();
  const QImage shown = square->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(33, 33));
  EXPECT_GE(redPixels(shown), 28 * 28);
  EXPECT_EQ(redPixels(this->game().window()->grab().toImage()), redPixels(shown));
}

}  // namespace
}  // namespace tapdash
