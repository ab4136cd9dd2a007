#include "main/shell/tips.h"

#include <QSet>

#include "main/shell/tip_of_the_day.h"
#include "tests/main/main_menu_fixture.h"
#include "tests/support/scripted_draws.h"

namespace doralune {
namespace {

TEST(Tips, FourteenTipsAndTwoSpellingsOfTheThirteenth) {
  for (int number = 1; number <= tips::kCount; ++number) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(tips::text(number, tips::Form::AtOpening).isEmpty());
    if (number != 13) {
      EXPECT_EQ(tips::text(number, tips::Form::AtOpening), tips::text(number, tips::Form::Next));
    }
  }
  EXPECT_EQ(tips::text(13, tips::Form::AtOpening),
            "כדי לעדכן את דורלון מהאינטרנט או מתקליטור סי-די, תוכל ללכת אל התקנה --> עדכון מתקדם.");
  EXPECT_EQ(tips::text(13, tips::Form::Next),
            "כדי לעדכן את דורלון מהאינטרנט או מטקליטור סי-די, תוכל ללכת אל התקנה --> עדכון מתקדם.");
  EXPECT_EQ(tips::text(3, tips::Form::AtOpening),
            "דורלון יוכל לכבות\\לאתחל ולנתק רשת במחשב באופן אוטומטי בתאריך ובשעה שתרצה!.");
  EXPECT_EQ(tips::text(0, tips::Form::AtOpening), "");
  EXPECT_EQ(tips::text(15, tips::Form::Next), "");
}

class TipWindow : public MainMenuTest {
 public:
  frmTip& tip() { return program.form<frmTip>(); }
};

// The opening draw is among the tips only, so no tip window opens empty.
TEST_F(TipWindow, TheOpeningDrawSeedsFromTheClockAndShowsATipEveryTime) {
  start();
  struct Draw {
    double r;
    int tip;
  };
  for (const Draw& d : {Draw{0.0, 1}, Draw{12.0 / 14, 13}, Draw{0.99999, 14}}) {
    SCOPED_TRACE(d.tip);
    support::ScriptedDraws draws({d.r});
    program.dispatch([&] { tip().Show(); });
    EXPECT_EQ(tip().Label2.Caption(), tips::text(d.tip, tips::Form::AtOpening));
    EXPECT_EQ(tip().TipNumber, d.tip);
    EXPECT_EQ(draws.seeds.size(), 1u);
    tip().cmdOK.click();
    EXPECT_FALSE(tip().isLoaded());
  }
}

TEST_F(TipWindow, NextDrawsAmongTheTipsWithoutSeedingAgain) {
  start();
  support::ScriptedDraws draws({0.5, 12.0 / 14, 0.0, 0.0});
  program.dispatch([&] { tip().Show(); });
  tip().cmdNextTip.click();
  EXPECT_EQ(tip().Label2.Caption(), tips::text(13, tips::Form::Next));
  tip().cmdNextTip.click();
  tip().cmdNextTip.click();
  EXPECT_EQ(tip().Label2.Caption(), tips::text(1, tips::Form::Next)) << "the same tip twice";
  EXPECT_EQ(draws.seeds.size(), 1u);
}

TEST_F(TipWindow, OverManyOpeningsEveryTipComesUpAndNoneIsEmpty) {
  start();
  QSet<QString> seen;
  for (int opening = 0; opening < 400; ++opening) {
    program.dispatch([&] { tip().Show(); });
    seen.insert(tip().Label2.Caption());
    tip().cmdOK.click();
    harness.advance(7);
  }
  EXPECT_EQ(seen.size(), tips::kCount);
  EXPECT_FALSE(seen.contains(""));
}

}  // namespace

}  // namespace doralune
