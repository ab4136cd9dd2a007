#include "main/shell/tip_of_the_day.h"
#include "tests/main/main_menu_fixture.h"

namespace doralune {
namespace {

using menu::number;

// Each switch has two items, one in the bar and one in the popup; both flip it.
struct Pair {
  const char* bar;
  const char* popup;
  const char* file;
};

const Pair kPairs[] = {{"Tips", "showtips", "tip.sys"}, {"RTL", "rightleft", "rtl.inf"}};

TEST_F(MainMenuTest, EitherItemOfASwitchFlipsBothMarksAndTheFile) {
  put("tip.sys", number(1));
  put("rtl.inf", number(1));
  startAndOpen();
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(p.bar);
    for (const char* first : {p.bar, p.popup}) {
      choose(first);
      EXPECT_FALSE(item(p.bar).Checked());
      EXPECT_FALSE(item(p.popup).Checked());
      EXPECT_EQ(bytes(p.file), "2\r\n");
      choose(first == p.bar ? p.popup : p.bar);
      EXPECT_TRUE(item(p.bar).Checked());
      EXPECT_TRUE(item(p.popup).Checked());
      EXPECT_EQ(bytes(p.file), "1\r\n");
    }
  }
  EXPECT_TRUE(harness.prompter.messages().isEmpty());
}

TEST_F(MainMenuTest, TheLayoutSwitchTurnsTheOpenWindowAtOnce) {
  put("rtl.inf", number(2));
  startAndOpen();
  ASSERT_FALSE(menu().rightToLeftNow());
  choose("RTL");
  EXPECT_TRUE(menu().rightToLeftNow());
  EXPECT_EQ(menu().window()->layoutDirection(), Qt::RightToLeft);
  choose("rightleft");
  EXPECT_EQ(menu().window()->layoutDirection(), Qt::LeftToRight);
}

TEST_F(MainMenuTest, TipsSwitchedOnComeWithTheNextOpening) {
  startAndOpen();
  harness.advance(500 + support::kSystemTickMs);
  EXPECT_FALSE(program.form<frmTip>().isLoaded());
  choose("Tips");
  choose("Hide");
  openFromTray();
  harness.advance(500 + support::kSystemTickMs);
  EXPECT_TRUE(isShown<frmTip>());
}

TEST_F(MainMenuTest, TheTaskbarSwitchIsNotStoredAndEveryLoadChecksItAgain) {
  startAndOpen();
  const QMap<QString, QByteArray> before = dataFiles();
  choose("ShowInT");
  EXPECT_FALSE(menu().ShowInT.Checked());
  EXPECT_FALSE(harness.desktop.inTaskbar);
  EXPECT_EQ(dataFiles(), before);

  choose("Hide");
  openFromTray();
  EXPECT_TRUE(menu().ShowInT.Checked());
  EXPECT_FALSE(harness.desktop.inTaskbar) << "the program stays out of the taskbar";
  choose("ShowInT");
  EXPECT_FALSE(menu().ShowInT.Checked());
  EXPECT_FALSE(harness.desktop.inTaskbar);
  choose("ShowInT");
  EXPECT_TRUE(menu().ShowInT.Checked());
  EXPECT_TRUE(harness.desktop.inTaskbar);
}

// A switch that cannot be stored is reported and changes nothing; the program stays.
TEST_F(MainMenuTest, ASwitchFileThatCannotBeWrittenIsReported) {
  put("tip.sys", number(1));
  put("rtl.inf", number(1));
  startAndOpen();
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(p.bar);
    blockFile(p.file);
    choose(p.popup, {rt::MsgResult::OK});
    EXPECT_TRUE(item(p.bar).Checked());
    EXPECT_TRUE(item(p.popup).Checked());
    EXPECT_EQ(harness.prompter.shown().back().icon, rt::MsgIcon::Critical);
    EXPECT_TRUE(harness.prompter.shown().back().text.startsWith("Run-time error '75'"));
  }
  EXPECT_TRUE(menu().rightToLeftNow());
  EXPECT_FALSE(harness.exit.ended);
}

TEST_F(MainMenuTest, AnUnreadableTipsFileOffersNoTipAndTheProgramStays) {
  put("tip.sys", number(1));
  startAndOpen();
  blockFile("tip.sys");
  harness.advance(500 + support::kSystemTickMs);
  EXPECT_FALSE(program.form<frmTip>().isLoaded());
  EXPECT_FALSE(menu().Timer4.Enabled());
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_TRUE(harness.prompter.messages().isEmpty());
}

}  // namespace

}  // namespace doralune
