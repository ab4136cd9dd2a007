#include "main/games/xo_rules.h"

#include <limits>

namespace doralune {
namespace xo {
namespace {

using enum Player;

// Each cell's tests, in its own order: X first, except in cell 6.
const LineTest kCell1[] = {{X, {1, 2, 3}, "Line101"}, {X, {1, 4, 7}, "Line5"},
                           {X, {1, 5, 9}, "Line8"},   {O, {1, 2, 3}, "Line101"},
                           {O, {1, 4, 7}, "Line5"},   {O, {1, 5, 9}, "Line8"}};
const LineTest kCell2[] = {{X, {2, 5, 8}, "Line6"},
                           {X, {1, 2, 3}, "Line101"},
                           {O, {2, 5, 8}, "Line6"},
                           {O, {1, 2, 3}, "Line101"}};
const LineTest kCell3[] = {{X, {3, 6, 9}, "Line7"},   {X, {1, 2, 3}, "Line101"},
                           {X, {3, 5, 7}, "Line9"},   {O, {3, 6, 9}, "Line7"},
                           {O, {1, 2, 3}, "Line101"}, {O, {3, 5, 7}, "Line9"}};
const LineTest kCell4[] = {{X, {1, 4, 7}, "Line5"},
                           {X, {4, 5, 6}, "Line11"},
                           {O, {1, 4, 7}, "Line5"},
                           {O, {4, 5, 6}, "Line11"}};
const LineTest kCell5[] = {{X, {2, 5, 8}, "Line6"}, {X, {4, 5, 6}, "Line11"},
                           {X, {1, 5, 9}, "Line8"}, {X, {3, 5, 7}, "Line9"},
                           {O, {2, 5, 8}, "Line6"}, {O, {4, 5, 6}, "Line11"},
                           {O, {1, 5, 9}, "Line8"}, {O, {3, 5, 7}, "Line9"}};
const LineTest kCell6[] = {{O, {3, 6, 9}, "Line7"},
                           {O, {4, 5, 6}, "Line11"},
                           {X, {3, 6, 9}, "Line7"},
                           {X, {4, 5, 6}, "Line11"}};
const LineTest kCell7[] = {{X, {1, 4, 7}, "Line5"},  {X, {7, 8, 9}, "Line12"},
                           {X, {3, 5, 7}, "Line9"},  {O, {1, 4, 7}, "Line5"},
                           {O, {7, 8, 9}, "Line12"}, {O, {3, 5, 7}, "Line9"}};
const LineTest kCell8[] = {{X, {2, 5, 8}, "Line6"},
                           {X, {7, 8, 9}, "Line12"},
                           {O, {2, 5, 8}, "Line6"},
                           {O, {7, 8, 9}, "Line12"}};
const LineTest kCell9[] = {{X, {3, 6, 9}, "Line7"},  {X, {7, 8, 9}, "Line12"},
                           {X, {1, 5, 9}, "Line8"},  {O, {3, 6, 9}, "Line7"},
                           {O, {7, 8, 9}, "Line12"}, {O, {1, 5, 9}, "Line8"}};

const std::array<std::span<const LineTest>, kCells> kTests = {
    kCell1, kCell2, kCell3, kCell4, kCell5, kCell6, kCell7, kCell8, kCell9};

}  // namespace

const std::array<CellPlace, kCells>& cellPlaces() {
  static const std::array<CellPlace, kCells> places = {{
      {{120, 240, 855, 855}, 360, 360},
      {{120, 1560, 855, 855}, 360, 1560},
      {{120, 2520, 855, 855}, 360, 2520},
      {{1680, 240, 855, 855}, 1680, 480},
      {{1320, 1440, 855, 735}, 1560, 1440},
      {{1440, 2640, 855, 735}, 1680, 2640},
      {{3000, 240, 855, 855}, 3000, 480},
      {{2640, 1440, 855, 855}, 2880, 1440},
      {{2760, 2640, 855, 735}, 3000, 2640},
  }};
  return places;
}

const std::array<StrikeLine, 8>& strikeLines() {
  static const std::array<StrikeLine, 8> lines = {{
      {"Line101", 600, 240, 600, 3120},
      {"Line11", 2040, 240, 2040, 3120},
      {"Line12", 3360, 240, 3360, 3120},
      {"Line5", 120, 720, 3840, 720},
      {"Line6", 120, 1800, 3840, 1800},
      {"Line7", 120, 2880, 3840, 2880},
      {"Line8", 360, 600, 3480, 3000},
      {"Line9", 360, 2880, 3720, 480},
  }};
  return lines;
}

std::span<const LineTest> testsThrough(int cell) {
  return kTests.at(cell - 1);
}

const LineTest* firstCompletedLine(int cell, const MarkShown& shown) {
  for (const LineTest& test : testsThrough(cell)) {
    bool complete = true;
    for (int member : test.cells) complete = complete && shown(test.player, member);
    if (complete) return &test;
  }
  return nullptr;
}

Player toMove(int16_t xMoves, const rt::Variant& oMoves) {
  return xMoves > oMoves.toDouble() ? O : X;
}

void countMove(Player mover, int16_t& xMoves, rt::Variant& oMoves) {
  if (mover == O) {
    oMoves = rt::Variant(int32_t(oMoves.toLong() + 1));
  } else if (xMoves == std::numeric_limits<int16_t>::max()) {
    xMoves = 1;
    oMoves = rt::Variant(int16_t(0));
  } else {
    ++xMoves;
  }
}

}  // namespace xo

}  // namespace doralune
