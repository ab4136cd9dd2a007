#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <deque>
#include <string>
#include <type_traits>

#include "tapdash/language_chooser.h"
#include "tapdash/language_sets.h"
#include "tests/support/harness.h"
#include "tests/support/open_windows.h"

namespace tapdash {

// Draws from a fresh generator, except the chosen ones queued in `next`; counts every draw.
class ChosenDraws : public rt::RandomSource {
 public:
  double draw() override {
    ++drawn;
    if (next.empty()) return generator.draw();
    double chosen = next.front();
    next.pop_front();
    return chosen;
  }
  void mix(double seed) override {
    ++seeded;
    generator.mix(seed);
  }

  std::deque<double> next;
  int drawn = 0;
  int seeded = 0;
  rt::Generator generator;
};

inline const QByteArray kCodesSetting = "LevelCode=k72m\r\nOptionsCode=vu6\r\n";

// The game on a fresh machine with its codes setting in place.
class TapdashRun {
 public:
  TapdashRun() : draws_(services(draws)) {
    harness.root.put("C:\\doralune\\tapdash.ini", kCodesSetting);
  }

  template <class F>
  F& window() {
    return program.form<F>();
  }
  template <class F>
  bool isShown() {
    return support::isOpen(program.form<F>());
  }
  // The user picks a menu item; it must be within reach.
  void pick(rt::MenuItem& item) {
    ASSERT_TRUE(item.reachable()) << item.name().toStdString() << " cannot be picked";
    item.choose();
  }
  void click(rt::VisualControl& control) { QTest::mouseClick(control.widget(), Qt::LeftButton); }
  void press(rt::Form& form, Qt::Key key) {
    QWidget* target = form.window()->focusWidget() ? form.window()->focusWidget() : form.window();
    QTest::keyClick(target, key);
  }
  // The user closes the window with its title bar's button.
  void closeBox(rt::Form& form) { form.window()->close(); }
  void ok(support::ScriptedPrompter::WhileOpen whileOpen = {}) {
    harness.prompter.answer(rt::MsgResult::OK, std::move(whileOpen));
  }
  const support::ScriptedPrompter::Shown& lastBox() {
    EXPECT_FALSE(harness.prompter.shown().empty());
    return harness.prompter.shown().back();
  }

  support::Harness harness;
  ChosenDraws draws;
  Tapdash program;

 private:
  static rt::Services services(ChosenDraws& draws) {
    rt::Services s = rt::services();
    s.random = &draws;
    return s;
  }
  rt::ScopedServices draws_;
};

struct HebrewSet {
  using Game = Form3;
  using Summary = Dialog;
  using Bet = Dialog1;
  using Code = Dialog2;
  using Splash = Form2;
  using About = frmAbout;
  static const GameTexts& game() { return hebrewGame(); }
  static const SummaryTexts& summary() { return hebrewSummary(); }
  static const BetTexts& bet() { return hebrewBet(); }
  static const CodeTexts& code() { return hebrewCode(); }
};

struct EnglishSet {
  using Game = form1;
  using Summary = DialogEN;
  using Bet = Dialog1EN;
  using Code = Dialog2EN;
  using Splash = Form2EN;
  using About = frmAbout1;
  static const GameTexts& game() { return englishGame(); }
  static const SummaryTexts& summary() { return englishSummary(); }
  static const BetTexts& bet() { return englishBet(); }
  static const CodeTexts& code() { return englishCode(); }
};

using BothLanguages = ::testing::Types<HebrewSet, EnglishSet>;

struct LanguageName {
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, HebrewSet> ? "Hebrew" : "English";
  }
};

// One language's windows, with the steps of a turn as the player takes them.
template <class Set>
class LanguageTest : public ::testing::Test, public TapdashRun {
 protected:
  using Game = typename Set::Game;
  using Summary = typename Set::Summary;
  using Bet = typename Set::Bet;
  using Code = typename Set::Code;

  Game& game() { return window<Game>(); }
  Summary& summary() { return window<Summary>(); }
  Bet& bet() { return window<Bet>(); }
  Code& code() { return window<Code>(); }

  // The game window as the splash leaves it.
  void openGame() {
    program.dispatch([this] {
      game().setVisible(true);
      game().setEnabled(true);
    });
  }
  void startTurn() {
    ok();
    pick(game().start);
  }
  // Clicks the square and answers the win message; the summary opens.
  void clickSquare() {
    ASSERT_TRUE(game().Picture1.Visible());
    ok();
    click(game().Picture1);
  }
  // A turn begun with Start that ends once the counter has shown `seconds` more.
  void playTurn(int seconds) {
    startTurn();
    harness.advance(seconds * 1000);
    clickSquare();
  }
  // Opens the bet from the summary, answering the warning and the bet's load message.
  void openBet() {
    ok();
    ok();
    click(summary().Command3);
  }
  // Directives, then Bet with the target chosen; the number starts rolling.
  void betOn(int target) {
    ok();
    click(bet().Command1);
    ok([this, target] { draws.next = {(target - 0.5) / 60}; });
    click(bet().OKButton);
  }
};

}  // namespace tapdash
