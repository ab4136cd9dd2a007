#include <QMenu>
#include <functional>

#include "tapdash_fixture.h"
#include "tests/support/menus_as_shown.h"

namespace tapdash {
namespace {

template <class Set>
class GameMenus : public LanguageTest<Set> {
 protected:
  // Moves of the square over `ms`: two draws a move.
  int movesOver(int ms) {
    int before = this->draws.drawn;
    this->harness.advance(ms);
    return (this->draws.drawn - before) / 2;
  }
};
TYPED_TEST_SUITE(GameMenus, BothLanguages, LanguageName);

TYPED_TEST(GameMenus, LevelsSetTheRhythmUntilTheNextTurnCommand) {
  this->openGame();
  auto& game = this->game();
  this->startTurn();
  game.height1.setEnabled(true);
  const struct {
    rt::MenuItem& item;
    int moves;  // in 1600 ms
  } levels[] = {{game.ve, 2}, {game.easy, 2}, {game.vh, 16}, {game.hard, 8}, {game.vd, 29}};
  for (const auto& level : levels) {
    SCOPED_TRACE(level.item.name().toStdString());
    this->pick(level.item);
    EXPECT_EQ(this->movesOver(1600), level.moves);
  }
  EXPECT_EQ(game.Timer1.Interval(), 50) << "kept as set; it runs at the 55 ms floor";

  for (auto command : std::vector<std::function<void()>>{
           [&] { this->ok(), this->pick(game.ng); },
           [&] { game.con.setVisible(true), this->pick(game.con); }}) {
    this->pick(game.vd);
    command();
    EXPECT_EQ(game.Timer1.Interval(), 300);
    EXPECT_EQ(this->movesOver(3000), 10);
  }
}

TYPED_TEST(GameMenus, LockedMenusLookAndActLockedAfterTheCodeDialogAndTheSummary) {
  this->openGame();
  auto& game = this->game();
  auto expectShownAsTheirState = [&] {
    for (rt::MenuItem* item : {&game.options, &game.height1, &game.icon1})
      support::expectShownAsItsState(game, *item);
  };
  auto enterCode = [&](const QString& code) {
    this->press(game, Qt::Key_Shift);
    this->code().Text1.type(code);
    this->click(this->code().Command2);
  };
  this->press(game, Qt::Key_Shift);
  this->click(this->code().Command1);
  ASSERT_TRUE(game.Enabled());
  EXPECT_FALSE(game.options.Enabled());
  expectShownAsTheirState();

  this->startTurn();
  this->clickSquare();
  this->click(this->summary().OKButton);
  ASSERT_TRUE(game.Enabled());
  EXPECT_FALSE(game.options.Enabled()) << "the click on the square locks it";
  expectShownAsTheirState();

  enterCode("k72m");
  EXPECT_TRUE(game.height1.Enabled());
  expectShownAsTheirState();

  enterCode("vu6");
  EXPECT_TRUE(game.options.Enabled());
  EXPECT_FALSE(game.icon1.Enabled());
  expectShownAsTheirState();
}

TYPED_TEST(GameMenus, SizesLastUntilTheNextTurnCommand) {
  this->openGame();
  auto& game = this->game();
  this->startTurn();
  const struct {
    rt::MenuItem& item;
    int width, height;
  } sizes[] = {{game.small, 255, 255}, {game.large, 735, 615}, {game.standart, 495, 495}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.item.name().toStdString());
    this->pick(size.item);
    EXPECT_EQ(game.Picture1.Width(), size.width);
    EXPECT_EQ(game.Picture1.Height(), size.height);
    EXPECT_EQ(game.Picture1.widget()->size(), QSize(size.width / 15, size.height / 15));
  }
  this->pick(game.large);
  this->clickSquare();
  this->click(this->summary().OKButton);
  this->startTurn();
  EXPECT_EQ(game.Picture1.Width(), 495);
  EXPECT_EQ(game.Picture1.Height(), 495);
}

TYPED_TEST(GameMenus, BackgroundItemsColourTheWindowAndTheCounter) {
  this->openGame();
  auto& game = this->game();
  this->startTurn();
  const struct {
    rt::MenuItem& item;
    QColor colour;
  } colours[] = {{game.black, QColor(0, 0, 0)},       {game.blure, QColor(0, 0, 128)},
                 {game.white, QColor(255, 255, 255)}, {game.red, QColor(255, 0, 0)},
                 {game.brown, QColor(192, 64, 0)},    {game.green, QColor(0, 192, 0)}};
  for (const auto& c : colours) {
    SCOPED_TRACE(c.item.name().toStdString());
    this->pick(c.item);
    EXPECT_EQ(game.BackColor(), c.colour);
    EXPECT_EQ(game.Label1.BackColor(), c.colour);
    EXPECT_EQ(game.Label2.BackColor(), c.colour);
    EXPECT_EQ(game.window()->clientArea()->palette().color(QPalette::Window), c.colour);
  }
  this->pick(game.standartcolor);
  EXPECT_EQ(game.BackColor(), QColor(0, 192, 0)) << "no item puts the design colour back";
}

TYPED_TEST(GameMenus, HelpItemsShowTheirMessages) {
  this->openGame();
  auto& game = this->game();
  const GameTexts& texts = TypeParam::game();
  const struct {
    rt::MenuItem& item;
    const Message& box;
  } items[] = {{game.directive, texts.directiveBox},
               {game.problems, texts.problemsBox},
               {game.wrote, texts.wroteBox}};
  for (const auto& i : items) {
    SCOPED_TRACE(i.item.name().toStdString());
    this->ok();
    this->pick(i.item);
    EXPECT_EQ(this->lastBox().text, i.box.text);
    EXPECT_EQ(this->lastBox().title, i.box.title);
    EXPECT_EQ(this->lastBox().icon, rt::MsgIcon::Information);
  }
}

TYPED_TEST(GameMenus, ExitAnsweredNoLeavesARunningTurnAlone) {
  this->openGame();
  auto& game = this->game();
  this->startTurn();
  this->harness.prompter.answer(rt::MsgResult::No);
  this->ok();
  this->pick(game.exit);
  const auto& shown = this->harness.prompter.shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1].text, TypeParam::game().exitQuestion.text);
  EXPECT_EQ(shown[1].buttons, rt::MsgButtons::YesNo);
  EXPECT_EQ(shown[1].icon, rt::MsgIcon::Question);
  EXPECT_EQ(shown[2].text, "GoodChoice");
  EXPECT_EQ(shown[2].title, "המשך");
  EXPECT_TRUE(shown[2].rightToLeft);
  EXPECT_TRUE(shown[2].systemModal);
  EXPECT_EQ(shown[2].icon, rt::MsgIcon::None);
  this->harness.advance(2000);
  EXPECT_EQ(game.Label1.Caption(), "2");
  EXPECT_FALSE(this->harness.exit.ended);
}

TYPED_TEST(GameMenus, TheCloseBoxAsksAsExitDoesAndYesEnds) {
  this->openGame();
  this->harness.prompter.answer(rt::MsgResult::Yes);
  this->ok();
  this->closeBox(this->game());
  const auto& shown = this->harness.prompter.shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, TypeParam::game().exitQuestion.text);
  EXPECT_EQ(shown[1].text, TypeParam::game().exitYes.text);
  EXPECT_EQ(shown[1].title, TypeParam::game().exitYes.title);
  EXPECT_TRUE(shown[1].rightToLeft);
  EXPECT_TRUE(shown[1].systemModal);
  EXPECT_TRUE(this->harness.exit.ended);
}

}  // namespace
}  // namespace tapdash

namespace tapdash {
namespace {

// The captions of a menu's entries as the window shows them, in order.
QStringList shownItems(rt::MenuItem& menu) {
  QStringList captions;
  for (rt::MenuItem* item : menu.items())
    if (item->Visible()) captions << item->Caption();
  return captions;
}

TEST(GameMenuTree, TheLanguagesOrderTheOtherMenuAsDesigned) {
  TapdashRun run;
  Form3& hebrew = run.window<Form3>();
  form1& english = run.window<form1>();
  EXPECT_EQ(shownItems(hebrew.other), (QStringList{"שינוי צבע", "זמן", "קוד", "צבע"}));
  EXPECT_EQ(shownItems(english.other), (QStringList{"Change Color", "Code", "Time", "Color"}));
  EXPECT_EQ(shownItems(hebrew.height1),
            (QStringList{"קל מאד", "קל", "קשה מאד", "קשה", "מסובך מאד"}));
  EXPECT_EQ(shownItems(english.height1),
            (QStringList{"Very Easy", "Easy", "Very Hard", "Hard", "Very Difficult"}));
  EXPECT_TRUE(english.cc.Checked() && english.time.Checked());
  EXPECT_FALSE(hebrew.cc.Checked() || hebrew.time.Checked());

  QMenu* other = nullptr;
  for (QMenu* menu : english.window()->findChildren<QMenu*>())
    if (rt::undirected(menu->title()) == "Other...") other = menu;
  ASSERT_NE(other, nullptr);
  QStringList inQt;
  for (QAction* action : other->actions()) inQt << rt::undirected(action->text());
  EXPECT_EQ(inQt, (QStringList{"Change Color", "Code", "Time", "Color"}));
}

}  // namespace
}  // namespace tapdash
