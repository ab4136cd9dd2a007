#include <vector>

#include "main/schedule/clock_window.h"
#include "main/shell/first_run_welcome.h"
#include "main/shell/main_menu.h"
#include "main/shell/win98_notice.h"
#include "splash_fixture.h"
#include "tests/support/case_names.h"

namespace doralune {
namespace {

using splash::number;
using splash::text;

TEST_F(SplashTest, TheBarFillsInElevenTicksAndTheSecondTimerKeepsItsOwnCount) {
  start();
  std::vector<int> shown;
  for (int tick = 0; tick < 11; ++tick) {
    harness.advance(70);
    shown.push_back(splash().Pb1.Value());
  }
  // On the system tick the 70 ms timer fires first at 110 ms, and at 715 and 770 ms.
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 100}));
  EXPECT_FALSE(splash().Timer3.Enabled());
  EXPECT_TRUE(splash().Timer2.Enabled());

  harness.advance(1320 - 11 * 70 - 1);  // due at 1300, on the tick at 1320
  EXPECT_TRUE(isShown<Dialog2>()) << "switching the running timer on started its count again";
  EXPECT_EQ(splash().Pb1.Value(), 100);
  harness.advance(1);
  EXPECT_FALSE(isShown<Dialog2>());
}

struct Details {
  const char* name;
  QByteArray f;
  bool detailsWindow;
  bool splashStays;
};

void PrintTo(const Details& c, std::ostream* out) {
  *out << c.name;
}

class SplashDetails : public SplashTest, public ::testing::WithParamInterface<Details> {};

TEST_P(SplashDetails, TheSecondTimerLeadsOnFromTheStoredDetailsSwitch) {
  const Details& c = GetParam();
  put("f", c.f);
  start();
  harness.advance(1300 + support::kSystemTickMs);

  EXPECT_EQ(isShown<Dialog5>(), c.detailsWindow);
  EXPECT_TRUE(splash().isLoaded());
  EXPECT_EQ(isShown<Dialog2>(), c.splashStays);
  EXPECT_EQ(splash().Pb1.Value(), c.splashStays ? 100 : 0);
  EXPECT_TRUE(splashTimersOff());

  harness.advance(10000);
  EXPECT_EQ(isShown<Dialog2>(), c.splashStays);
  EXPECT_EQ(splash().Pb1.Value(), c.splashStays ? 100 : 0);
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_TRUE(harness.prompter.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(, SplashDetails,
                         ::testing::Values(Details{"NotGivenYet", number(1), true, false},
                                           Details{"Given", number(2), false, false},
                                           Details{"GivenAsText", text("2"), false, false},
                                           Details{"Five", number(5), false, true},
                                           Details{"Empty", "\r\n", false, true}),
                         support::CaseName());

// Closing the splash and then switching its timers off loads it again, hidden:
// the load runs a second time.
TEST_F(SplashTest, TheSecondLoadReadsEverythingAgainAndReopensWhatTheUserClosed) {
  put("start.ini", number(2));
  put("clock", number(1));
  put("OnOff", number(2));
  setProduct(splash::kWindows98);
  start();
  ASSERT_TRUE(isShown<Form2>());
  ASSERT_TRUE(isShown<Dialog10>());
  ASSERT_TRUE(isShown<Win98>());
  ASSERT_FALSE(trayChecked());

  harness.advance(500);
  closeByUser<Form2>();
  closeByUser<Dialog10>();
  program.form<Win98>().Command1.click();
  put("Pr", text("C:\\games\\later.exe"));
  put("y", number(3));
  put("OnOff", number(1));
  harness.advance(800 + support::kSystemTickMs);

  EXPECT_FALSE(program.form<Form2>().isLoaded()) << "start.ini holds 1 by now";
  EXPECT_EQ(bytes("start.ini"), number(1));
  EXPECT_TRUE(isShown<Dialog10>());
  EXPECT_TRUE(isShown<Win98>());
  EXPECT_EQ(program.module1.RunPath, "C:\\games\\later.exe");
  EXPECT_TRUE(timers().Timer5.Enabled());
  EXPECT_TRUE(trayChecked());
  EXPECT_FALSE(timers().Timer2.Enabled()) << "a time report switched on only sets the check mark";

  EXPECT_FALSE(isShown<Dialog2>());
  EXPECT_EQ(splash().Caption(), "Doralune Version 5.0 Me");
  EXPECT_EQ(splash().Label1.Caption(), "Version 5.0 Me");
  EXPECT_EQ(splash().Pb1.Value(), 0);
  EXPECT_TRUE(splashTimersOff());
}

TEST_F(SplashTest, AfterRegisterLaterTheSplashClosesForGood1600MsAfterItsFirstTimerStarts) {
  put("f", number(1));
  start();
  harness.advance(1300 + support::kSystemTickMs);
  ASSERT_TRUE(isShown<Dialog5>());

  program.form<Dialog5>().Command1.click();
  EXPECT_EQ(splash().Pb1.Value(), 0);
  harness.advance(1599);
  EXPECT_TRUE(isShown<Dialog2>());
  harness.advance(support::kSystemTickMs);
  EXPECT_FALSE(splash().isLoaded());
  harness.advance(10000);
  EXPECT_FALSE(splash().isLoaded());
  EXPECT_FALSE(harness.exit.ended);
}

// Outside start-up nothing takes a failure of the second load: it ends that load
// at its failing step, as at start-up, and the program goes on.
TEST(SplashSecondLoad, AMissingInstallDriveFileEndsNeitherLoadNorTheProgram) {
  for (const QByteArray& f : {number(2), number(1)}) {
    SCOPED_TRACE(f.toStdString());
    SplashRun run;
    run.removeInstallDrive();
    run.put("f", f);
    run.put("clock", number(1));
    run.start();
    EXPECT_EQ(run.splash().Label1.Caption(), "label1");

    run.harness.advance(1300 + support::kSystemTickMs);
    EXPECT_FALSE(run.harness.exit.ended);
    EXPECT_TRUE(run.harness.prompter.shown().empty());
    EXPECT_EQ(run.isShown<Dialog5>(), f == number(1));
    EXPECT_TRUE(run.splash().isLoaded());
    EXPECT_FALSE(run.isShown<Dialog2>());
    EXPECT_EQ(run.splash().Label1.Caption(), "label1") << "the second load went past its failure";
    EXPECT_FALSE(run.isShown<Dialog10>());
    EXPECT_TRUE(run.splashTimersOff());

    run.harness.advance(10000);
    EXPECT_FALSE(run.harness.exit.ended);
  }
}

TEST_F(SplashTest, ASecondLoadFailingLaterKeepsWhatItReadBeforeTheFailure) {
  put("clock", number(1));
  start();
  closeByUser<Dialog10>();
  put("mestime", text("09:00:00"));
  put("y", text("abc"));
  put("datew", text("01-01-2027"));
  harness.advance(1300 + support::kSystemTickMs);

  EXPECT_FALSE(harness.exit.ended);
  EXPECT_TRUE(harness.prompter.shown().empty());
  EXPECT_EQ(program.module1.MessageTime, "09:00:00");
  EXPECT_EQ(program.module1.AlarmDate, 1) << "read after the failing step";
  EXPECT_FALSE(isShown<Dialog10>());
  EXPECT_TRUE(splashTimersOff());
}

// A full disk can leave f empty: the splash's read of it fails untrapped, the
// runtime's message opens once and its OK ends the program; the timer that failed
// does not open another message every 1.3 s behind the first.
TEST_F(SplashTest, AnEmptyDetailsSwitchEndsTheProgramWithOneMessage) {
  put("f", "");
  harness.prompter.answer(rt::MsgResult::OK, [&] { harness.advance(20000); });
  start();
  harness.advance(1300 + support::kSystemTickMs);

  EXPECT_EQ(harness.prompter.messages(),
            QStringList{"Run-time error '62':\n\nInput past end of file"});
  EXPECT_TRUE(harness.exit.ended);
}

}  // namespace

}  // namespace doralune
