#include <QLocale>
#include <optional>
#include <ostream>

#include "main/schedule/clock_window.h"
#include "main/shell/banner_window.h"
#include "main/shell/tip_of_the_day.h"
#include "platform/forms/text_direction.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/services.h"
#include "tests/main/main_menu_fixture.h"
#include "tests/support/case_names.h"

namespace doralune {
namespace {

using menu::number;
using menu::text;

struct Switches {
  const char* name;
  std::optional<QByteArray> tips, layout;  // nullopt: no file
  bool tipsChecked, rightToLeft;
};

void PrintTo(const Switches& c, std::ostream* out) {
  *out << c.name;
}

class MainMenuLoad : public MainMenuTest, public ::testing::WithParamInterface<Switches> {};

TEST_P(MainMenuLoad, MarksAndDirectionFollowTheSwitchFilesAndTheTipComesHalfASecondLater) {
  const Switches& c = GetParam();
  start();
  // After start-up, which wants both files there.
  for (const auto& [file, bytes] : {std::pair{"tip.sys", c.tips}, std::pair{"rtl.inf", c.layout}}) {
    if (bytes)
      put(file, *bytes);
    else
      remove(file);
  }
  const QMap<QString, QByteArray> before = dataFiles();
  openFromTray();

  EXPECT_EQ(dataFiles(), before) << "the load writes no file";
  EXPECT_EQ(menu().Tips.Checked(), c.tipsChecked);
  EXPECT_EQ(menu().showtips.Checked(), c.tipsChecked);
  EXPECT_EQ(menu().RTL.Checked(), c.rightToLeft);
  EXPECT_EQ(menu().rightleft.Checked(), c.rightToLeft);
  EXPECT_EQ(menu().rightToLeftNow(), c.rightToLeft);
  EXPECT_EQ(menu().window()->layoutDirection(), c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  EXPECT_TRUE(menu().ShowInT.Checked());

  harness.advance(499);
  EXPECT_FALSE(program.form<frmTip>().isLoaded());
  harness.advance(support::kSystemTickMs);
  EXPECT_EQ(isShown<frmTip>(), c.tipsChecked);
  EXPECT_FALSE(menu().Timer4.Enabled());
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_TRUE(harness.prompter.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    , MainMenuLoad,
    ::testing::Values(Switches{"BothOn", number(1), number(1), true, true},
                      Switches{"BothOff", number(2), number(2), false, false},
                      Switches{"NoFiles", std::nullopt, std::nullopt, false, false},
                      Switches{"Texts", text("x"), text("x"), false, false},
                      Switches{"DigitTexts", text("1"), text("1"), true, true}),
    support::CaseName());

TEST_F(MainMenuTest, CaptionAndStatusBarShowVersionUsageDateAndClock) {
  put("d", text(rt::DateText().toLatin1()));
  put("min", number(7));
  put("sec", number(21));
  put("hours", number(1));
  put("days", number(0));
  start();
  harness.advance(1000);
  openFromTray();
  EXPECT_EQ(menu().Caption(), "Doralune- Version 5.0 Me");
  EXPECT_EQ(rt::undirected(menu().window()->windowTitle()), "Doralune- Version 5.0 Me");
  EXPECT_EQ(menu().Sb1.Panels(1).Text(), rt::TimeText());
  EXPECT_EQ(menu().scheduler.Text2.Text(), rt::DateText().left(1));

  harness.advance(500 + support::kSystemTickMs);
  EXPECT_EQ(menu().Sb1.Panels(1).Text(), "7:21:1:0");
  EXPECT_EQ(menu().Sb1.Panels(5).Text(), rt::TimeText().left(5));
  EXPECT_EQ(menu().Sb1.Panels(4).Text(),
            QLocale::system().toString(rt::clock().now().date(), QLocale::ShortFormat));
  EXPECT_EQ(menu().Sb1.Panels(2).Text(), "");
}

TEST_F(MainMenuTest, EveryLoadOffersTheTipAgainButShowingTheHiddenWindowDoesNot) {
  put("tip.sys", number(1));
  startAndOpen();
  harness.advance(500 + support::kSystemTickMs);
  ASSERT_TRUE(isShown<frmTip>());
  program.form<frmTip>().cmdOK.click();

  choose("Exit1");
  EXPECT_TRUE(menu().isLoaded());
  EXPECT_FALSE(menu().Visible());
  EXPECT_TRUE(isShown<Dialog1>());
  openFromTray();
  EXPECT_TRUE(isShown<Form2>());
  harness.advance(1000);
  EXPECT_FALSE(program.form<frmTip>().isLoaded()) << "no new load, no new tip";

  choose("Hide");
  EXPECT_FALSE(menu().isLoaded());
  openFromTray();
  harness.advance(500 + support::kSystemTickMs);
  EXPECT_TRUE(isShown<frmTip>());
}

TEST_F(MainMenuTest, ItsTimersStopWhenItCloses) {
  startAndOpen();
  harness.advance(500);
  choose("Hide");
  harness.advance(5000);
  EXPECT_FALSE(menu().isLoaded()) << "no timer of the closed window touched it";
}

TEST_F(MainMenuTest, PopupExitHidesTheWindowAndClosesTheClockWhenItIsOpen) {
  put("clock", number(1));
  startAndOpen();
  ASSERT_TRUE(isShown<Dialog10>());
  choose("Exit1");
  EXPECT_FALSE(program.form<Dialog10>().isLoaded());
  EXPECT_TRUE(isShown<Dialog1>());

  openFromTray();
  choose("Exit1");
  EXPECT_FALSE(program.form<Dialog10>().isLoaded());
  EXPECT_FALSE(harness.exit.ended);
}

}  // namespace

}  // namespace doralune
