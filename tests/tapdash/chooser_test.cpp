#include "tapdash_fixture.h"

namespace tapdash {
namespace {

class Chooser : public ::testing::Test, public TapdashRun {
 protected:
  Chooser() { program.start<Form4>(); }
  Form4& chooser() { return window<Form4>(); }
  // What shows of the chooser now.
  QStringList showing() {
    QStringList names;
    for (rt::Control* control : chooser().controls())
      if (auto* visual = dynamic_cast<rt::VisualControl*>(control); visual && visual->Visible())
        names << visual->name();
    return names;
  }
};

TEST_F(Chooser, RevealsItselfStepByStep) {
  const struct {
    int at;
    QStringList showing;
  } steps[] = {{1999, {}},
               {2000, {"Label1"}},
               {4000, {"Label1", "Label2"}},
               {5000, {"Label1", "Label2", "Command1"}},
               {6000, {"Label1", "Label2", "Command1", "Command2"}},
               {20000, {"Label1", "Label2", "Command1", "Command2"}}};
  int now = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.at);
    harness.advance(step.at - now);
    now = step.at;
    EXPECT_EQ(showing(), step.showing);
  }
  EXPECT_EQ(chooser().Caption(), "Tapdash!- Language Choice");
}

TEST_F(Chooser, HebrewSwitchesItsTextsOnceAndStopsTheReveal) {
  harness.advance(5000);
  click(chooser().Command1);
  EXPECT_EQ(chooser().Caption(), "עברית");
  EXPECT_EQ(chooser().File.Caption(), "קובץ");
  EXPECT_EQ(chooser().Quit.Caption(), "יציאה");
  EXPECT_EQ(chooser().Label3.Caption(), "הקש על כפתור השפה שברצונך לשחק.");
  EXPECT_EQ(chooser().Command3.Caption(), "אנגלית");
  EXPECT_EQ(chooser().Command4.Caption(), "עברית");
  harness.advance(20000);
  EXPECT_EQ(showing(), (QStringList{"Label3", "Command4", "Command3"}))
      << "the English button never comes, and no second switch is offered";
}

TEST_F(Chooser, EnglishKeepsTheMenuTexts) {
  harness.advance(6000);
  click(chooser().Command2);
  EXPECT_EQ(chooser().Caption(), "English");
  EXPECT_EQ(chooser().File.Caption(), "File");
  EXPECT_EQ(chooser().Quit.Caption(), "Quit");
  EXPECT_EQ(chooser().Label3.Caption(), "Press on the language button You like to play.");
  EXPECT_EQ(chooser().Command3.Caption(), "English");
  EXPECT_EQ(chooser().Command4.Caption(), "Hebrew");
}

TEST_F(Chooser, QuitEnds) {
  pick(chooser().Quit);
  EXPECT_TRUE(harness.exit.ended);
}

template <class Set>
class SplashToGame : public LanguageTest<Set> {};
TYPED_TEST_SUITE(SplashToGame, BothLanguages, LanguageName);

TYPED_TEST(SplashToGame, TheSplashLeadsToItsGameWindowAfterFiveSeconds) {
  this->program.template start<Form4>();
  this->harness.advance(5000);
  auto& chooser = this->template window<Form4>();
  this->click(chooser.Command1);
  const bool hebrew = std::is_same_v<TypeParam, HebrewSet>;
  this->click(hebrew ? chooser.Command4 : chooser.Command3);
  EXPECT_FALSE(chooser.isLoaded());
  auto& splash = this->template window<typename TypeParam::Splash>();
  ASSERT_TRUE(this->template isShown<typename TypeParam::Splash>());
  EXPECT_EQ(splash.BackColor(), QColor(0, 0, 0));
  EXPECT_TRUE(splash.window()->windowFlags() & Qt::FramelessWindowHint);

  const struct {
    int after;
    bool title, loading, game;
  } steps[] = {{1999, false, false, false},
               {1, true, false, false},
               {1000, true, true, false},
               {1999, true, true, false},
               {1, false, false, true}};
  for (const auto& step : steps) {
    this->harness.advance(step.after);
    SCOPED_TRACE(this->harness.time.now().toString().toStdString());
    if (step.game) {
      EXPECT_FALSE(splash.isLoaded());
    } else {
      EXPECT_EQ(splash.Label1.Visible(), step.title);
      EXPECT_EQ(splash.Label2.Visible(), step.loading);
    }
    EXPECT_EQ(this->template isShown<typename TypeParam::Game>(), step.game);
  }
  EXPECT_TRUE(this->game().Enabled());
  EXPECT_EQ(this->game().Caption(), TypeParam::game().caption);
  EXPECT_FALSE(this->harness.exit.ended);
}

template <class Set>
class AboutBox : public LanguageTest<Set> {};
TYPED_TEST_SUITE(AboutBox, BothLanguages, LanguageName);

TYPED_TEST(AboutBox, ShowsTheProgramsTitleAndVersionAndSaysWhenSystemInformationIsMissing) {
  this->openGame();
  this->pick(this->game().atd);
  auto& about = this->template window<typename TypeParam::About>();
  ASSERT_TRUE(this->template isShown<typename TypeParam::About>());
  EXPECT_EQ(about.Caption(), "About טאפדש!");
  EXPECT_EQ(about.lblTitle.Caption(), "טאפדש!");
  EXPECT_EQ(about.lblVersion.Caption(), "Version 1.1.0");
  EXPECT_EQ(about.cmdSysInfo.Caption(),
            (std::is_same_v<TypeParam, HebrewSet> ? "מידע מערכת" : "System Into"));

  this->ok();
  this->click(about.cmdSysInfo);
  EXPECT_EQ(this->lastBox().text, "System Information Is Unavailable At This Time");
  EXPECT_EQ(this->lastBox().title, "טאפדש!");
  this->click(about.cmdOK);
  EXPECT_FALSE(about.isLoaded());
  EXPECT_TRUE(this->game().isLoaded());
  EXPECT_FALSE(this->harness.exit.ended);
}

}  // namespace
}  // namespace tapdash
