#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "main/doralune_program.h"
#include "main/games/xo_window.h"
#include "platform/forms/controls.h"
#include "tests/main/staying_window.h"
#include "tests/support/harness.h"
#include "tests/support/installed_folder.h"
#include "tests/support/open_windows.h"

namespace doralune {
// The resident program on an installed data folder, running with no window open.
class GamesTest : public ::testing::Test {
 public:
  GamesTest() {
    support::installDataFolder(harness.root);
    program.form<StayingWindow>().Load();
  }

  // Opens a window as a menu item does: from a handler.
  template <class F>
  F& open() {
    program.dispatch([this] { program.form<F>().Show(); });
    return program.form<F>();
  }
  // True when the window is open now; looking does not load it.
  template <class F>
  bool isShown() {
    return support::isOpen(program.form<F>());
  }
  // The user clicks the window at a point of its client area, given in twips:
  // whatever lies in front there takes the click.
  static void clickAt(rt::Form& form, int x, int y) {
    QWidget* client = form.window()->clientArea();
    QPoint point(rt::toPixels(x), rt::toPixels(y));
    QWidget* target = client->childAt(point);
    if (!target) target = client;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client, point));
  }

  support::Harness harness;
  Doralune program;
};

// The game window opened with both players' names given.
class XoTest : public GamesTest {
 public:
  Xo1& openGame(const QString& oName = "Dana", const QString& xName = "Yoav") {
    harness.prompter.answerInput(oName);
    harness.prompter.answerInput(xName);
    return open<Xo1>();
  }
  Xo1& game() { return program.form<Xo1>(); }

  // A click on the cell's border strip, outside its mark's square.
  void clickCell(int cell) {
    const rt::Rect& place = xo::cellPlaces().at(cell - 1).cell;
    clickAt(game(), place.left + 60, place.top + 60);
  }
  // A click in the middle of the cell's mark square.
  void clickMark(int cell) {
    const xo::CellPlace& place = xo::cellPlaces().at(cell - 1);
    clickAt(game(), place.markLeft + xo::kMarkSide / 2, place.markTop + xo::kMarkSide / 2);
  }
  void play(std::initializer_list<int> cells) {
    for (int cell : cells) clickCell(cell);
  }

  // The board as the players see it: per cell "X", "O", "XO" or "-".
  QStringList board() {
    QStringList cells;
    for (int cell = 1; cell <= xo::kCells; ++cell) {
      QString shown;
      if (game().mark(xo::Player::X, cell).Visible()) shown += "X";
      if (game().mark(xo::Player::O, cell).Visible()) shown += "O";
      cells << (shown.isEmpty() ? "-" : shown);
    }
    return cells;
  }
  // Names of the strike lines shown.
  QStringList struck() {
    QStringList names;
    for (const xo::StrikeLine& line : xo::strikeLines())
      if (game().strikeLine(line.name).Visible()) names << line.name;
    return names;
  }
  // Who the turn marker frames.
  QString framed() {
    return QString(game().Shape2.Visible() ? "O" : "") + (game().Shape3.Visible() ? "X" : "");
  }
};

inline const QStringList kEmptyBoard = {"-", "-", "-", "-", "-", "-", "-", "-", "-"};

}  // namespace doralune
