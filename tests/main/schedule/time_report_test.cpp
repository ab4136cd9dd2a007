#include <functional>
#include <optional>
#include <ostream>

#include "main/schedule/time_report_popup.h"
#include "main/schedule/time_report_switch.h"
#include "main/schedule/timer_window.h"
#include "tests/main/main_menu_fixture.h"
#include "tests/support/case_names.h"

namespace doralune {
namespace {

using menu::number;
using menu::text;

class ReportRun : public MainMenuRun {
 public:
  Dialog& popup() { return program.form<Dialog>(); }
  Form1& timers() { return program.form<Form1>(); }
  Dialog14& switchWindow() { return program.form<Dialog14>(); }
  // The pop-up as its trigger opens it: the trigger has switched itself off.
  void openPopup() {
    start();
    harness.advance(1000);
    program.dispatch([&] {
      timers().Timer2.setEnabled(false);
      popup().Show();
    });
  }
  QStringList usageLabels() {
    Form1& f = timers();
    return {f.Label1.Caption(), f.Label2.Caption(), f.Label3.Caption(),
            f.Label4.Caption(), f.Label5.Caption(), f.Label6.Caption()};
  }
};

class TimeReport : public ::testing::Test, public ReportRun {};

TEST_F(TimeReport, ThePopupBlanksTheUsageLabelsCountsDownAndGivesTheTriggerBack) {
  put("d", text(rt::DateText().toLatin1()));
  put("min", number(7));
  put("sec", number(21));
  openPopup();
  EXPECT_EQ(usageLabels(), QStringList(6, ""));
  EXPECT_EQ(popup().Countdown, 60);
  EXPECT_EQ(popup().Check1.Value(), 1);
  EXPECT_EQ(popup().Text1.Text(), "0");

  QStringList captions;
  harness.advance(support::kSystemTickMs);  // each count comes on the tick after it is due
  for (int tick = 0; tick < 59; ++tick) {
    harness.advance(500);
    captions << popup().Command1.Caption();
  }
  EXPECT_EQ(captions.first(), "60");
  EXPECT_EQ(captions.last(), "2");
  EXPECT_EQ(popup().Text2.Text(), "21");
  EXPECT_TRUE(isShown<Dialog>());
  EXPECT_FALSE(timers().Timer2.Enabled());

  harness.advance(500);
  EXPECT_FALSE(popup().isLoaded()) << "closed 30 s after it opened, the button at 1";
  EXPECT_TRUE(timers().Timer2.Enabled());
  EXPECT_TRUE(timers().Timer1.Enabled());
}

// However it closes, the trigger comes back only while the report is switched on.
TEST_F(TimeReport, ClosingGivesTheTriggerBackOnlyWhileTheReportIsOn) {
  struct Close {
    const char* how;
    std::function<void(ReportRun&)> close;
  };
  const Close closes[] = {
      {"button", [](ReportRun& t) { t.popup().Command1.click(); }},
      {"close box", [](ReportRun& t) { t.popup().window()->close(); }},
      {"countdown", [](ReportRun& t) { t.harness.advance(30000 + support::kSystemTickMs); }},
  };
  for (const Close& c : closes) {
    for (bool reportOn : {true, false}) {
      SCOPED_TRACE(std::string(c.how) + (reportOn ? " on" : " off"));
      ReportRun run;
      run.openPopup();
      if (!reportOn) run.popup().Check1.click();
      c.close(run);
      EXPECT_FALSE(run.popup().isLoaded());
      EXPECT_EQ(run.timers().Timer2.Enabled(), reportOn);
      EXPECT_EQ(run.bytes("OnOff"), number(reportOn ? 1 : 2));
      EXPECT_TRUE(run.timers().Timer1.Enabled());
    }
  }
}

TEST_F(TimeReport, TheCheckBoxSwitchesTheReportAndKeepsTheWindowOpen) {
  openPopup();
  popup().Check1.click();
  EXPECT_FALSE(timers().Timer2.Enabled());
  EXPECT_EQ(bytes("OnOff"), number(2));
  program.dispatch([&] { timers().Timer1.setEnabled(false); });
  popup().Check1.click();
  EXPECT_TRUE(timers().Timer1.Enabled());
  EXPECT_TRUE(timers().Timer2.Enabled());
  EXPECT_EQ(bytes("OnOff"), number(1));
  EXPECT_TRUE(isShown<Dialog>());
}

TEST_F(TimeReport, ASwitchThatCannotBeStoredIsReportedAndTheProgramStays) {
  openPopup();
  blockFile("OnOff");
  harness.prompter.answer(rt::MsgResult::OK);
  popup().Check1.click();
  EXPECT_TRUE(harness.prompter.messages().back().startsWith("Run-time error '75'"));
  EXPECT_FALSE(harness.exit.ended);

  harness.prompter.answer(rt::MsgResult::OK);
  program.dispatch([&] { switchWindow().Show(); });
  switchWindow().Option2.click();
  switchWindow().Command1.click();
  EXPECT_EQ(harness.prompter.messages().size(), 2u);
  EXPECT_TRUE(isShown<Dialog14>()) << "left open, nothing stored";
  EXPECT_FALSE(harness.exit.ended);
}

struct Stored {
  const char* name;
  std::optional<QByteArray> onOff;  // nullopt: no file
  bool enabled, disabled;
};

void PrintTo(const Stored& c, std::ostream* out) {
  *out << c.name;
}

class TimeReportSwitch : public TimeReport, public ::testing::WithParamInterface<Stored> {};

TEST_P(TimeReportSwitch, TheSwitchWindowSelectsTheStoredChoice) {
  const Stored& c = GetParam();
  startAndOpen();
  if (c.onOff)
    put("OnOff", *c.onOff);
  else
    blockFile("OnOff");
  choose("Nitrool");
  EXPECT_EQ(switchWindow().Option1.Value(), c.enabled);
  EXPECT_EQ(switchWindow().Option2.Value(), c.disabled);
  EXPECT_TRUE(harness.prompter.messages().isEmpty());

  const QByteArray before = c.onOff.value_or(QByteArray());
  if (!c.enabled && !c.disabled) {
    switchWindow().Command1.click();
    EXPECT_FALSE(switchWindow().isLoaded());
    EXPECT_EQ(harness.root.bytes(menu::dataPath("OnOff")), c.onOff ? before : QByteArray());
  }
}

INSTANTIATE_TEST_SUITE_P(, TimeReportSwitch,
                         ::testing::Values(Stored{"On", number(1), true, false},
                                           Stored{"Off", number(2), false, true},
                                           Stored{"Other", number(3), false, false},
                                           Stored{"Text", text("x"), false, false},
                                           Stored{"Unreadable", std::nullopt, false, false}),
                         support::CaseName());

TEST_F(TimeReport, TheSwitchWindowAppliesTheChoiceAndCloses) {
  startAndOpen();
  choose("Nitrool");
  switchWindow().Option2.click();
  switchWindow().Command1.click();
  EXPECT_EQ(bytes("OnOff"), number(2));
  EXPECT_FALSE(timers().Timer2.Enabled());
  EXPECT_TRUE(timers().Timer1.Enabled());
  EXPECT_FALSE(switchWindow().isLoaded());

  program.dispatch([&] { timers().Timer1.setEnabled(false); });
  choose("Nitrool");
  EXPECT_TRUE(switchWindow().Option2.Value());
  switchWindow().Option1.click();
  switchWindow().Command1.click();
  EXPECT_EQ(bytes("OnOff"), number(1));
  EXPECT_TRUE(timers().Timer1.Enabled());
  EXPECT_TRUE(timers().Timer2.Enabled());
  EXPECT_TRUE(program.form<Dialog3>().ReportsTime.Checked()) << "the tray's mark is left alone";
}

}  // namespace

}  // namespace doralune
