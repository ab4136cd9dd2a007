#include "main/games/xo_window.h"

#include <QPixmap>
#include <limits>

#include "games_fixture.h"
#include "main/shell/main_menu.h"

namespace doralune {
namespace {

using rt::MsgResult;
using Kind = support::ScriptedPrompter::Kind;

const QString kPlayAgain = " ניצח, האם ברצונך לשחק שוב";

TEST_F(XoTest, LoadAsksONameThenXNameAndSetsUpAnEmptyBoardWithOToMove) {
  Xo1& xo = openGame("Dana", "Yoav");

  ASSERT_EQ(harness.prompter.shown().size(), 2u);
  EXPECT_EQ(harness.prompter.shown()[0].kind, Kind::Input);
  EXPECT_EQ(harness.prompter.shown()[0].text, "הקלד את שם שחקן עיגול:");
  EXPECT_EQ(harness.prompter.shown()[0].title, "O");
  EXPECT_EQ(harness.prompter.shown()[1].text, "הקלד את שם שחקן איקס:");
  EXPECT_EQ(harness.prompter.shown()[1].title, "X");
  EXPECT_EQ(xo.Label10.Caption(), "Dana");
  EXPECT_EQ(xo.Label11.Caption(), "Yoav");
  EXPECT_EQ(xo.Caption(), "משחקי דורלון");
  EXPECT_TRUE(xo.Visible());
  EXPECT_EQ(xo.XMoves, 1);
  EXPECT_EQ(xo.OMoves, 0);
  EXPECT_EQ(board(), kEmptyBoard);
  EXPECT_EQ(struck(), QStringList());
  EXPECT_EQ(framed(), "O");
  for (int cell = 1; cell <= xo::kCells; ++cell) {
    EXPECT_TRUE(xo.mark(xo::Player::X, cell).Enabled()) << cell;
    EXPECT_TRUE(xo.mark(xo::Player::O, cell).Enabled()) << cell;
  }
}

TEST_F(XoTest, ACancelledNameIsEmptyAndItsWinMessageStartsWithTheSpace) {
  harness.prompter.answerInput(std::nullopt);
  harness.prompter.answerInput("Yoav");
  open<Xo1>();
  EXPECT_EQ(game().Label10.Caption(), "");

  harness.prompter.answer(MsgResult::Yes);
  play({1, 4, 2, 5, 3});
  EXPECT_EQ(harness.prompter.messages(), QStringList({kPlayAgain}));
}

TEST_F(XoTest, MovesAlternateFromOAndTheFrameMarksThePlayerToMove) {
  openGame();
  clickCell(5);
  EXPECT_EQ(board(), QStringList({"-", "-", "-", "-", "O", "-", "-", "-", "-"}));
  EXPECT_EQ(framed(), "X");
  EXPECT_EQ(game().OMoves, 1);
  clickCell(1);
  EXPECT_EQ(board(), QStringList({"X", "-", "-", "-", "O", "-", "-", "-", "-"}));
  EXPECT_EQ(framed(), "O");
  EXPECT_EQ(game().XMoves, 2);
  clickMark(9);  // an empty cell takes the click anywhere, its mark square too
  EXPECT_EQ(board(), QStringList({"X", "-", "-", "-", "O", "-", "-", "-", "O"}));
}

TEST_F(XoTest, AClickOnATakenCellMakesNoMove) {
  struct Case {
    const char* name;
    std::function<void(XoTest&)> click;
  } cases[] = {
      {"the border strip of O's cell", [](XoTest& t) { t.clickCell(1); }},
      {"the border strip of X's cell", [](XoTest& t) { t.clickCell(4); }},
      {"O's mark itself", [](XoTest& t) { t.clickMark(1); }},
      {"X's mark itself", [](XoTest& t) { t.clickMark(4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openGame();
    play({1, 4});  // O takes cell 1, X cell 4
    const QStringList before = board();
    c.click(*this);
    EXPECT_EQ(board(), before);
    EXPECT_EQ(framed(), "O");
    EXPECT_EQ(game().XMoves, 2);
    EXPECT_EQ(game().OMoves, 1);
    program.dispatch([this] { game().Unload(); });
  }
}

TEST_F(XoTest, TheXMarkOfCellOneMakesEveryXMarkInactiveWithoutChangingItsLook) {
  openGame();
  play({5, 1});  // X holds cell 1
  QImage look = game().X1.widget()->grab().toImage();
  clickMark(1);
  for (int cell = 1; cell <= xo::kCells; ++cell) {
    EXPECT_FALSE(game().mark(xo::Player::X, cell).Enabled()) << cell;
    EXPECT_TRUE(game().mark(xo::Player::O, cell).Enabled()) << cell;
  }
  EXPECT_EQ(game().X1.widget()->grab().toImage(), look);

  clickMark(1);  // an inactive mark takes no move and passes nothing to its cell
  EXPECT_EQ(board(), QStringList({"X", "-", "-", "-", "O", "-", "-", "-", "-"}));
  EXPECT_EQ(framed(), "O");
}

TEST_F(XoTest, OnlyTheFirstLineOfTheCellsOrderIsStruckAndAskedAbout) {
  openGame("Dana", "Yoav");
  harness.prompter.answer(MsgResult::Yes, [this] { EXPECT_EQ(struck(), QStringList({"Line8"})); });
  play({1, 2, 3, 4, 7, 6, 9, 8, 5});

  ASSERT_EQ(harness.prompter.messages(), QStringList({"Dana" + kPlayAgain}));
  const support::ScriptedPrompter::Shown& question = harness.prompter.shown().back();
  EXPECT_EQ(question.title, "Doralune Ox");
  EXPECT_EQ(question.buttons, rt::MsgButtons::YesNo);
  EXPECT_EQ(question.icon, rt::MsgIcon::None);
  EXPECT_EQ(board(), kEmptyBoard);
  EXPECT_EQ(struck(), QStringList());
}

TEST_F(XoTest, AfterYesTheCountersGoOnSoTheLoserOpensTheNextGame) {
  struct Case {
    const char* name;
    std::initializer_list<int> moves;
    QString winner;
    QString opensNext;
  } cases[] = {
      {"O wins the left column", {1, 4, 2, 5, 3}, "Dana", "X"},
      {"X wins the right column", {1, 7, 2, 8, 6, 9}, "Yoav", "O"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openGame("Dana", "Yoav");
    harness.prompter.answer(MsgResult::Yes);
    play(c.moves);
    EXPECT_EQ(harness.prompter.messages().back(), c.winner + kPlayAgain);
    EXPECT_EQ(board(), kEmptyBoard);
    EXPECT_EQ(framed(), c.opensNext);
    clickCell(5);
    EXPECT_EQ(board()[4], c.opensNext);
    program.dispatch([this] { game().Unload(); });
  }
}

TEST_F(XoTest, NoAfterAnyWinClosesOnlyTheGameAndTheProgramRunsOn) {
  struct Case {
    const char* name;
    std::initializer_list<int> moves;
  } cases[] = {
      {"X's line completed in cell 1", {2, 4, 3, 7, 9, 1}},
      {"O's diagonal completed in the centre", {1, 2, 9, 3, 5}},
      {"O's line completed in cell 6", {4, 1, 5, 2, 6}},
      {"X's line completed in cell 9", {1, 3, 2, 6, 5, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openGame();
    harness.prompter.answer(MsgResult::No);
    play(c.moves);
    EXPECT_FALSE(game().isLoaded());
    EXPECT_FALSE(program.form<Form2>().isLoaded());
    EXPECT_FALSE(harness.exit.ended);
    EXPECT_TRUE(program.form<StayingWindow>().isLoaded());
  }
}

TEST_F(XoTest, AFullBoardWithoutALineWaits) {
  openGame();
  play({1, 4, 7, 2, 8, 5, 3, 9, 6});
  EXPECT_EQ(board(), QStringList({"O", "X", "O", "X", "X", "O", "O", "O", "X"}));
  EXPECT_EQ(harness.prompter.messages(), QStringList());
  EXPECT_TRUE(game().Visible());
}

TEST_F(XoTest, NewAsksFirstRestartClearsAtOnceAndNeitherTouchesTurnOrNames) {
  struct Case {
    const char* name;
    const char* item;
    std::optional<MsgResult> answer;
    bool clears;
  } cases[] = {
      {"New, Yes", "New", MsgResult::Yes, true},
      {"New, No", "New", MsgResult::No, false},
      {"Restart", "Restart", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openGame("Dana", "Yoav");
    play({1, 5, 9});
    if (c.answer) harness.prompter.answer(*c.answer);
    game().Game.find(c.item)->choose();
    if (c.answer) {
      const support::ScriptedPrompter::Shown& question = harness.prompter.shown().back();
      EXPECT_EQ(question.text, "האם אתה בטוח שברצונך להתחיל משחק חדש?");
      EXPECT_EQ(question.title, "Doralune");
      EXPECT_EQ(question.icon, rt::MsgIcon::None);
    }
    EXPECT_EQ(board(),
              c.clears ? kEmptyBoard : QStringList({"O", "-", "-", "-", "X", "-", "-", "-", "O"}));
    EXPECT_EQ(framed(), "X");
    EXPECT_EQ(game().XMoves, 2);
    EXPECT_EQ(game().OMoves, 2);
    EXPECT_EQ(game().Label10.Caption(), "Dana");
    program.dispatch([this] { game().Unload(); });
  }
}

TEST_F(XoTest, EditAsksBothNamesAgainAndTheNextWinUsesTheNewName) {
  openGame("Dana", "Yoav");
  play({1, 4, 2});
  harness.prompter.answerInput("Rina");
  harness.prompter.answerInput("Omer");
  game().Edit.choose();
  EXPECT_EQ(harness.prompter.shown().back().title, "X");
  EXPECT_EQ(board(), QStringList({"O", "O", "-", "X", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(framed(), "X");

  harness.prompter.answer(MsgResult::Yes);
  play({5, 3});
  EXPECT_EQ(harness.prompter.messages(), QStringList({"Rina" + kPlayAgain}));
}

TEST_F(XoTest, ExitAsksAndYesGoesBackToTheMainMenuWindow) {
  openGame();
  play({1});
  harness.prompter.answer(MsgResult::No);
  game().Exit.choose();
  EXPECT_TRUE(game().isLoaded());
  EXPECT_FALSE(program.form<Form2>().isLoaded());

  harness.prompter.answer(MsgResult::Yes);
  game().Exit.choose();
  const support::ScriptedPrompter::Shown& question = harness.prompter.shown().back();
  EXPECT_EQ(question.text, "האם אתה בטוח שברצונך לצאת?");
  EXPECT_EQ(question.title, "Doralune Fun!");
  EXPECT_EQ(question.icon, rt::MsgIcon::Question);
  EXPECT_FALSE(game().isLoaded());
  EXPECT_TRUE(isShown<Form2>());
}

TEST_F(XoTest, ReopeningStartsAFreshGameWithOToMoveAndEveryMarkActive) {
  openGame("Dana", "Yoav");
  play({5, 1, 9});
  clickMark(1);  // X marks inactive
  harness.prompter.answer(MsgResult::Yes);
  game().Exit.choose();

  openGame("Rina", "Omer");
  EXPECT_EQ(game().XMoves, 1);
  EXPECT_EQ(game().OMoves, 0);
  EXPECT_EQ(game().Label10.Caption(), "Rina");
  EXPECT_EQ(board(), kEmptyBoard);
  EXPECT_TRUE(game().X1.Enabled());
  EXPECT_EQ(framed(), "O");
  clickCell(1);
  EXPECT_EQ(board()[0], "O");
}

TEST_F(XoTest, TheWindowFrameClosesTheGameWithoutAQuestionOrTheMainMenu) {
  openGame();
  play({1, 2});
  game().window()->close();
  EXPECT_FALSE(game().isLoaded());
  EXPECT_FALSE(program.form<Form2>().isLoaded());
  EXPECT_EQ(harness.prompter.messages(), QStringList());
}

TEST_F(XoTest, AnXMoveAtTheCountersLimitLeavesOToMoveWithoutAnError) {
  openGame();
  game().XMoves = std::numeric_limits<int16_t>::max();
  game().OMoves = rt::Variant(int32_t(game().XMoves));
  clickCell(5);
  EXPECT_EQ(board()[4], "X");
  EXPECT_EQ(game().XMoves, 1);
  EXPECT_EQ(game().OMoves, 0);
  EXPECT_EQ(framed(), "O");
  clickCell(1);
  EXPECT_EQ(board()[0], "O");
  EXPECT_FALSE(harness.exit.ended);
}

}  // namespace

}  // namespace doralune
