#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/forms/geometry.h"
#include "platform/runtime/variant.h"

namespace doralune {
// The noughts-and-crosses board: its layout and the rules the window plays by.
// Cells are numbered 1 to 9 down the columns: 1 4 7 / 2 5 8 / 3 6 9.
namespace xo {

enum class Player { X, O };

inline constexpr int kCells = 9;

// A cell's label and the place its two marks share, in twips.
struct CellPlace {
  rt::Rect cell;
  int markLeft;
  int markTop;
};
const std::array<CellPlace, kCells>& cellPlaces();
inline constexpr int kMarkSide = 600;

// A line drawn over a completed row, column or diagonal, in twips.
struct StrikeLine {
  const char* name;
  int x1, y1, x2, y2;
};
const std::array<StrikeLine, 8>& strikeLines();

// One test a cell's click makes: the player, the line's three cells, its strike line.
struct LineTest {
  Player player;
  std::array<int, 3> cells;
  const char* strikeLine;
};
// The tests a click in `cell` makes, in the order it makes them.
std::span<const LineTest> testsThrough(int cell);

using MarkShown = std::function<bool(Player, int cell)>;
// The first test through `cell` whose three marks are all shown, or nullptr.
const LineTest* firstCompletedLine(int cell, const MarkShown& shown);

// O moves while XMoves is above OMoves, X otherwise.
Player toMove(int16_t xMoves, const rt::Variant& oMoves);
// Counts a move of `mover`. An X move that would take XMoves past its 16-bit
// limit starts both counts again at 1 and 0, which leaves O to move, as after
// any X move.
void countMove(Player mover, int16_t& xMoves, rt::Variant& oMoves);

}  // namespace xo

}  // namespace doralune
