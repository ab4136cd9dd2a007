#pragma once

#include "tapdash/about_window.h"
#include "tapdash/bet_window.h"
#include "tapdash/code_dialog.h"
#include "tapdash/game_window.h"
#include "tapdash/splash_window.h"
#include "tapdash/summary_window.h"

namespace tapdash {
// Every window of the game exists once in Hebrew and once in English: the same code with the
// language's texts, each working only with the windows of its own language.

enum class Language { Hebrew, English };

const GameTexts& hebrewGame();
const GameTexts& englishGame();
const SummaryTexts& hebrewSummary();
const SummaryTexts& englishSummary();
const BetTexts& hebrewBet();
const BetTexts& englishBet();
const CodeTexts& hebrewCode();
const CodeTexts& englishCode();
const SplashTexts& hebrewSplash();
const SplashTexts& englishSplash();
const AboutTexts& hebrewAbout();
const AboutTexts& englishAbout();

template <Language L>
class Game;
template <Language L>
class Summary;
template <Language L>
class Bet;
template <Language L>
class Code;
template <Language L>
class About;

template <Language L>
class Game final : public GameWindow {
 public:
  explicit Game(Tapdash& app)
      : GameWindow(app, L == Language::Hebrew ? hebrewGame() : englishGame()) {}

 protected:
  SummaryWindow& summary() override { return program().template form<Summary<L>>(); }
  CodeDialog& codeDialog() override { return program().template form<Code<L>>(); }
  rt::Form& about() override { return program().template form<About<L>>(); }
};

template <Language L>
class Summary final : public SummaryWindow {
 public:
  explicit Summary(Tapdash& app)
      : SummaryWindow(app, L == Language::Hebrew ? hebrewSummary() : englishSummary()) {}

 protected:
  GameWindow& game() override { return program().template form<Game<L>>(); }
  BetWindow& bet() override { return program().template form<Bet<L>>(); }
};

template <Language L>
class Bet final : public BetWindow {
 public:
  explicit Bet(Tapdash& app) : BetWindow(app, L == Language::Hebrew ? hebrewBet() : englishBet()) {}

 protected:
  SummaryWindow& summary() override { return program().template form<Summary<L>>(); }
};

template <Language L>
class Code final : public CodeDialog {
 public:
  explicit Code(Tapdash& app)
      : CodeDialog(app, L == Language::Hebrew ? hebrewCode() : englishCode()) {}

 protected:
  GameWindow& game() override { return program().template form<Game<L>>(); }
};

template <Language L>
class Splash final : public SplashWindow {
 public:
  explicit Splash(Tapdash& app)
      : SplashWindow(app, L == Language::Hebrew ? hebrewSplash() : englishSplash()) {}

 protected:
  GameWindow& game() override { return program().template form<Game<L>>(); }
};

template <Language L>
class About final : public AboutWindow {
 public:
  explicit About(Tapdash& app)
      : AboutWindow(app, L == Language::Hebrew ? hebrewAbout() : englishAbout()) {}
};

using Form3 = Game<Language::Hebrew>;
using Dialog = Summary<Language::Hebrew>;
using Dialog1 = Bet<Language::Hebrew>;
using Dialog2 = Code<Language::Hebrew>;
using Form2 = Splash<Language::Hebrew>;
using frmAbout = About<Language::Hebrew>;

using form1 = Game<Language::English>;
using DialogEN = Summary<Language::English>;
using Dialog1EN = Bet<Language::English>;
using Dialog2EN = Code<Language::English>;
using Form2EN = Splash<Language::English>;
using frmAbout1 = About<Language::English>;

}  // namespace tapdash
