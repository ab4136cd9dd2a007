#include "main/games/xo_rules.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <limits>

namespace doralune {
namespace xo {
namespace {

// The board's rows, columns and diagonals, each with the line struck over it.
const QMap<QString, QSet<int>> kLines = {
    {"Line101", {1, 2, 3}}, {"Line11", {4, 5, 6}}, {"Line12", {7, 8, 9}}, {"Line5", {1, 4, 7}},
    {"Line6", {2, 5, 8}},   {"Line7", {3, 6, 9}},  {"Line8", {1, 5, 9}},  {"Line9", {3, 5, 7}},
};

QSet<int> cellsOf(const LineTest& test) {
  return {test.cells[0], test.cells[1], test.cells[2]};
}

bool inside(const rt::Rect& r, double x, double y) {
  return x >= r.left && x <= r.left + r.width && y >= r.top && y <= r.top + r.height;
}

TEST(XoLineTests, EachCellTestsEveryLineThroughItOncePerPlayerXFirstExceptInCellSix) {
  for (int cell = 1; cell <= kCells; ++cell) {
    SCOPED_TRACE(cell);
    QSet<QString> through;
    for (auto [name, cells] : kLines.asKeyValueRange())
      if (cells.contains(cell)) through << name;
    QMap<Player, QSet<QString>> tested;
    Player first = testsThrough(cell).front().player;
    bool switched = false;
    for (const LineTest& test : testsThrough(cell)) {
      EXPECT_EQ(kLines.value(test.strikeLine), cellsOf(test)) << test.strikeLine;
      EXPECT_FALSE(tested[test.player].contains(test.strikeLine)) << test.strikeLine;
      tested[test.player] << test.strikeLine;
      if (test.player != first) switched = true;
      EXPECT_TRUE(!switched || test.player != first) << "players' tests interleave";
    }
    EXPECT_EQ(tested[Player::X], through);
    EXPECT_EQ(tested[Player::O], through);
    EXPECT_EQ(first, cell == 6 ? Player::O : Player::X);
  }
}

TEST(XoLineTests, OnlyTheFirstCompletedLineInTheCellsOrderCounts) {
  struct Case {
    const char* name;
    int cell;
    QSet<int> x, o;  // cells showing each player's mark
    const char* struck;
  } cases[] = {
      {"O's two diagonals through the centre", 5, {2, 4, 6, 8}, {1, 3, 5, 7, 9}, "Line8"},
      {"X's column before X's row in cell 1", 1, {1, 2, 3, 4, 7}, {}, "Line101"},
      {"X's row before O's diagonal in cell 1", 1, {1, 4, 7}, {1, 5, 9}, "Line5"},
      {"O before X in cell 6", 6, {3, 6, 9}, {4, 5, 6}, "Line11"},
      {"a line not through the cell is not seen", 1, {7, 8, 9}, {}, nullptr},
      {"two marks of a line are not enough", 9, {3, 6}, {7, 8}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LineTest* found = firstCompletedLine(c.cell, [&](Player player, int cell) {
      return (player == Player::X ? c.x : c.o).contains(cell);
    });
    if (!c.struck) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->strikeLine, c.struck);
  }
}

TEST(XoLayout, EachStrikeLineCrossesTheThreeCellsOfItsLine) {
  for (const StrikeLine& line : strikeLines()) {
    SCOPED_TRACE(line.name);
    for (int cell : kLines.value(line.name)) {
      const rt::Rect& place = cellPlaces().at(cell - 1).cell;
      bool crosses = false;
      for (int step = 0; step <= 1000 && !crosses; ++step) {
        double t = step / 1000.0;
        crosses =
            inside(place, line.x1 + t * (line.x2 - line.x1), line.y1 + t * (line.y2 - line.y1));
      }
      EXPECT_TRUE(crosses) << "cell " << cell;
    }
  }
}

TEST(XoLayout, EachMarkLiesInsideItsCellAndLeavesAStripOfItUncovered) {
  for (int cell = 1; cell <= kCells; ++cell) {
    SCOPED_TRACE(cell);
    const CellPlace& place = cellPlaces().at(cell - 1);
    const rt::Rect mark{place.markLeft, place.markTop, kMarkSide, kMarkSide};
    EXPECT_TRUE(inside(place.cell, mark.left, mark.top));
    EXPECT_TRUE(inside(place.cell, mark.left + mark.width, mark.top + mark.height));
    EXPECT_GT(place.cell.width * place.cell.height, mark.width * mark.height);
  }
}

TEST(XoTurns, OOpensThenThePlayersAlternate) {
  int16_t xMoves = 1;
  rt::Variant oMoves(int16_t(0));
  QString movers;
  for (int move = 0; move < 5; ++move) {
    Player mover = toMove(xMoves, oMoves);
    movers += mover == Player::X ? "X" : "O";
    countMove(mover, xMoves, oMoves);
  }
  EXPECT_EQ(movers, "OXOXO");
  EXPECT_EQ(xMoves, 3);
  EXPECT_EQ(oMoves, 3);
}

TEST(XoTurns, AnXMoveAtTheCountersLimitStartsThemAgainWithOToMove) {
  int16_t xMoves = std::numeric_limits<int16_t>::max();
  rt::Variant oMoves{int32_t(xMoves)};
  ASSERT_EQ(toMove(xMoves, oMoves), Player::X);
  countMove(Player::X, xMoves, oMoves);
  EXPECT_EQ(xMoves, 1);
  EXPECT_EQ(oMoves, 0);
  EXPECT_EQ(toMove(xMoves, oMoves), Player::O);
}

}  // namespace
}  // namespace xo

}  // namespace doralune
