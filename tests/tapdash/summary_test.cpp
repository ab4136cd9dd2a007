#include <ostream>

#include "tapdash_fixture.h"

namespace tapdash {
namespace {

class HebrewSummary : public LanguageTest<HebrewSet> {};

struct Judged {
  int seconds;
  bool gamble;
  QStringList criticism;  // texts, each "title|text"
};

void PrintTo(const Judged& c, std::ostream* out) {
  *out << c.seconds << "s";
}

class SummaryJudges : public HebrewSummary, public ::testing::WithParamInterface<Judged> {};

TEST_P(SummaryJudges, GambleAndCriticismFollowTheTurnsTime) {
  const Judged& c = GetParam();
  openGame();
  playTurn(c.seconds);
  ASSERT_EQ(summary().Label2.Caption(), QString::number(c.seconds));
  EXPECT_EQ(summary().Command3.Enabled(), c.gamble);
  EXPECT_FALSE(game().Enabled());

  const size_t before = harness.prompter.shown().size();
  for (int i = 0; i < c.criticism.size(); ++i) ok();
  click(summary().Command2);
  QStringList shown;
  for (size_t i = before; i < harness.prompter.shown().size(); ++i) {
    const auto& box = harness.prompter.shown()[i];
    EXPECT_EQ(box.icon, rt::MsgIcon::Exclamation);
    shown << box.title + "|" + box.text;
  }
  EXPECT_EQ(shown, c.criticism);
}

INSTANTIATE_TEST_SUITE_P(, SummaryJudges,
                         ::testing::Values(Judged{9, false, {"המצלצה|מצויין"}},
                                           Judged{10, false, {"המלצה|אין", "המצלצה|מצויין"}},
                                           Judged{19, false, {"המצלצה|מצויין"}},
                                           Judged{20, false, {"המלצה|גרוע"}},
                                           Judged{24, false, {"המלצה|גרוע"}},
                                           Judged{25, true, {"המלצה|גרוע"}}),
                         [](const auto& info) { return std::to_string(info.param.seconds) + "s"; });

TEST_F(HebrewSummary, ThirtySecondsLeadBackThroughStart) {
  openGame();
  playTurn(30);
  click(summary().OKButton);
  EXPECT_FALSE(summary().isLoaded());
  EXPECT_TRUE(game().Enabled());
  EXPECT_TRUE(game().start.reachable());
  EXPECT_FALSE(game().con.Visible());
  EXPECT_EQ(game().Label3.Caption(), "לחץ משחק-התחל כדי להמשיך מסכום השניות האחרון שלך ומעלה");
  EXPECT_TRUE(game().Label3.Visible());
}

TEST_F(HebrewSummary, ThirtyOneSecondsLeadBackThroughContinue) {
  openGame();
  playTurn(31);
  click(summary().OKButton);
  EXPECT_EQ(game().Label3.Caption(), "לחץ משחק-המשך כדי להמשיך");
  EXPECT_FALSE(game().start.Enabled());
  EXPECT_FALSE(game().ng.Enabled());
  EXPECT_TRUE(game().con.reachable());
}

TEST(SummaryQuit, SaysLessThanThirtyUpToThirtySecondsThenEnds) {
  for (int seconds : {30, 31}) {
    SCOPED_TRACE(seconds);
    TapdashRun run;
    run.program.dispatch([&] { run.window<Form3>().Show(); });
    run.ok();
    run.pick(run.window<Form3>().start);
    run.harness.advance(seconds * 1000);
    run.ok();
    run.click(run.window<Form3>().Picture1);
    if (seconds == 30) run.ok();
    run.click(run.window<Dialog>().CancelButton);
    EXPECT_EQ(run.lastBox().text, seconds == 30 ? " יש לך פחות מ30" : "ניצחת !!!");
    if (seconds == 30) {
      EXPECT_EQ(run.lastBox().title, "טאפדש!");
      EXPECT_EQ(run.lastBox().icon, rt::MsgIcon::None);
    }
    EXPECT_TRUE(run.harness.exit.ended);
  }
}

TEST_F(HebrewSummary, AdviceAndGambleWarning) {
  openGame();
  playTurn(25);
  ok();
  click(summary().Command1);
  EXPECT_EQ(lastBox().text, "עוף מהמשחק-הוא משעמם!");
  EXPECT_EQ(lastBox().title, "המלצה");
  EXPECT_EQ(lastBox().icon, rt::MsgIcon::Exclamation);
  openBet();
  const auto& shown = harness.prompter.shown();
  EXPECT_EQ(shown[shown.size() - 2].text, "אזהרה: השימוש בהימור מסכן לך אפשרויות");
  EXPECT_EQ(shown[shown.size() - 2].title, "אזהרה");
  EXPECT_EQ(shown.back().text, "הקש על הוראות ואחר כך תוכל להתחיל");
  EXPECT_EQ(shown.back().title, "טאפדש!");
  EXPECT_FALSE(summary().Enabled());
  EXPECT_FALSE(summary().Command3.Enabled());
}

TEST_F(HebrewSummary, ABetStoppedAtTwelveTakesTheStartPathWhileCriticismJudgesTheTurn) {
  openGame();
  playTurn(40);
  openBet();
  betOn(12);
  harness.advance(13 * 120 + support::kSystemTickMs);
  ASSERT_EQ(bet().Label1.Caption(), "12");
  click(bet().Command2);
  EXPECT_FALSE(bet().isLoaded());
  EXPECT_TRUE(summary().Enabled());
  EXPECT_EQ(summary().Label2.Caption(), "12");

  ok();
  click(summary().Command2);
  EXPECT_EQ(lastBox().text, "גרוע");
  click(summary().OKButton);
  EXPECT_TRUE(game().start.reachable());
  EXPECT_FALSE(game().con.Visible());
  EXPECT_EQ(game().Label1.Caption(), "40") << "a bet does not change the game's counter";
}

template <class Set>
class SummaryEnglish : public LanguageTest<Set> {};
TYPED_TEST_SUITE(SummaryEnglish, ::testing::Types<EnglishSet>, LanguageName);

TYPED_TEST(SummaryEnglish, TheStartPathLeavesTheInstructionAsTheTurnLeftIt) {
  this->openGame();
  this->playTurn(12);
  this->click(this->summary().OKButton);
  EXPECT_EQ(this->game().Label3.Caption(), "Press game-start to restart the game or exit to quit.");
  this->playTurn(31);
  this->click(this->summary().OKButton);
  EXPECT_EQ(this->game().Label3.Caption(), "Press Game-Continue to continue the game");
}

TYPED_TEST(SummaryEnglish, QuitAtThirtySaysLessThanThirtyInEnglish) {
  this->openGame();
  this->playTurn(30);
  this->ok();
  this->click(this->summary().CancelButton);
  EXPECT_EQ(this->lastBox().text, "You got less than 30");
  EXPECT_EQ(this->lastBox().title, "טאפדש!");
  EXPECT_TRUE(this->harness.exit.ended);
}

template <class Set>
class CloseBoxes : public LanguageTest<Set> {};
TYPED_TEST_SUITE(CloseBoxes, BothLanguages, LanguageName);

TYPED_TEST(CloseBoxes, TheSummarysCloseBoxContinuesAndIsRefusedWhileTheBetIsOpen) {
  this->openGame();
  this->playTurn(26);
  this->openBet();
  this->closeBox(this->summary());
  EXPECT_TRUE(this->summary().isLoaded()) << "a disabled window refuses its close box";

  this->closeBox(this->bet());
  EXPECT_FALSE(this->bet().isLoaded());
  EXPECT_TRUE(this->summary().Enabled());
  EXPECT_EQ(this->summary().Label2.Caption(), "26") << "closing the bet keeps the time";

  this->closeBox(this->summary());
  EXPECT_FALSE(this->summary().isLoaded());
  EXPECT_TRUE(this->game().Enabled());
  EXPECT_TRUE(this->game().start.reachable());
}

TYPED_TEST(CloseBoxes, TheCodeDialogsCloseBoxCancelsAndTheTurnGoesOn) {
  this->openGame();
  this->startTurn();
  this->harness.advance(3000);
  this->press(this->game(), Qt::Key_Shift);
  this->harness.advance(5000);
  this->closeBox(this->code());
  EXPECT_FALSE(this->code().isLoaded());
  EXPECT_TRUE(this->game().Enabled());
  this->harness.advance(1000);
  EXPECT_EQ(this->game().Label1.Caption(), "4");
}

}  // namespace
}  // namespace tapdash
