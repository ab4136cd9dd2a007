#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "draws.h"
#include "hands.h"
#include "poker/table_window.h"
#include "tests/support/harness.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_draws.h"

namespace poker {

inline const QString kLosing = "2h 5d 7c 9s Jh";
inline const QString kPairOfKings = "Kh Kd 5c 8s 2h";
inline constexpr Holds kHoldAll = {true, true, true, true, true};

// The poker program started on a data folder, with chosen draws for each move.
class TableTest : public ::testing::Test {
 protected:
  TableTest() {
    harness.root.makeDataFolder();
    program.start<frmPoc>();
  }

  frmPoc& table() { return program.form<frmPoc>(); }

  // Runs `move` with exactly these draws coming from the generator.
  void withDraws(std::vector<double> draws, const std::function<void()>& move) {
    support::ScriptedDraws scripted(std::move(draws));
    move();
    EXPECT_EQ(scripted.remaining(), 0) << "draws left unused";
  }

  void deal(const QString& cards) {
    withDraws(dealDraws(hand(cards)), [&] { table().cmdNew.click(); });
  }

  // Ticks the Hold boxes and draws, the unheld cards becoming those of `cards`; a
  // winning draw then deals the dealer's card.
  void drawTo(const QString& cards, const Holds& held = {},
              const std::optional<QString>& dealer = std::nullopt) {
    const Hand next = hand(cards);
    std::vector<double> draws;
    for (int i = 0; i < kHandSize; ++i)
      if (!held[i]) draws.push_back(suitDraw(next[i].suit));
    for (int i = 0; i < kHandSize; ++i)
      if (!held[i]) draws.push_back(faceDraw(next[i].face));
    if (dealer) {
      const Card d = card(*dealer);
      draws.push_back(suitDraw(d.suit));
      draws.push_back(faceDraw(d.face));
    }
    for (int i = 0; i < kHandSize; ++i)
      if (held[i]) table().chkH[i].click();
    withDraws(draws, [&] { table().cmdDeal.click(); });
  }

  // A pair of kings held from the deal: the hand pays 10 and offers the double-up
  // with `dealer` as the dealer's card.
  void winPair(const QString& dealer) {
    deal(kPairOfKings);
    drawTo(kPairOfKings, kHoldAll, dealer);
  }

  void lose() {
    deal(kLosing);
    drawTo(kLosing);
  }

  // Opens the double-up card `option`, which comes up as the given cards in turn.
  void pick(int option, std::initializer_list<QString> drawn) {
    std::vector<double> draws;
    for (const QString& text : drawn) {
      const Card c = card(text);
      draws.push_back(faceDraw(c.face));
      draws.push_back(suitDraw(c.suit));
    }
    withDraws(draws, [&] { table().optO[option].click(); });
  }

  void newRound(const QString& dealer) {
    const Card d = card(dealer);
    withDraws({suitDraw(d.suit), faceDraw(d.face)}, [&] { table().cmdDl.click(); });
  }

  void setBet(const QString& bet) { table().txtBet.setText(bet); }
  void setMoney(const QString& money) { table().txtTot.setText(money); }
  QString money() { return table().txtTot.Text(); }

  Card doubleUpCard(int i) { return {table().txtF1[i].Text(), table().doubleUpSuits[i]}; }

  support::Harness harness;
  Poker program;
};

}  // namespace poker
