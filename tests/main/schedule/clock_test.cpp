#include "platform/runtime/clock.h"

#include <optional>
#include <ostream>

#include "main/schedule/clock_switch.h"
#include "main/schedule/clock_window.h"
#include "tests/main/main_menu_fixture.h"
#include "tests/support/case_names.h"

namespace doralune {
namespace {

using menu::number;
using menu::text;

class Clock : public MainMenuTest {
 public:
  Dialog13& clockSwitch() { return program.form<Dialog13>(); }
  Dialog10& clock() { return program.form<Dialog10>(); }
};

TEST_F(Clock, TheClockWindowShowsTheTimeToTheSecond) {
  put("clock", number(1));
  start();
  harness.advance(55);
  EXPECT_EQ(clock().Label1.Caption(), rt::TimeText());
  harness.advance(1000);
  EXPECT_EQ(clock().Label1.Caption(), rt::TimeText());
}

struct Stored {
  const char* name;
  std::optional<QByteArray> clock;  // nullopt: unreadable
  bool turnOn, turnOff;
};

void PrintTo(const Stored& c, std::ostream* out) {
  *out << c.name;
}

class ClockSwitch : public Clock, public ::testing::WithParamInterface<Stored> {};

TEST_P(ClockSwitch, OffersTheButtonThatChangesTheStoredSwitch) {
  const Stored& c = GetParam();
  startAndOpen();
  if (c.clock)
    put("clock", *c.clock);
  else
    blockFile("clock");
  choose("Shaon");
  EXPECT_EQ(clockSwitch().Command1.Visible(), c.turnOn);
  EXPECT_EQ(clockSwitch().Command2.Visible(), c.turnOff);
  EXPECT_FALSE(harness.exit.ended);
  EXPECT_TRUE(harness.prompter.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ClockSwitch,
                         ::testing::Values(Stored{"On", number(1), false, true},
                                           Stored{"Off", number(2), true, false},
                                           Stored{"QuotedOn", text("1"), false, true},
                                           Stored{"HandWritten", number(3), true, true},
                                           Stored{"Text", text("x"), true, true},
                                           Stored{"Unreadable", std::nullopt, true, true}),
                         support::CaseName());

TEST_F(Clock, TurningOnStoresItAndOpensTheClockTurningOffClosesIt) {
  startAndOpen();
  choose("Shaon");
  clockSwitch().Command1.click();
  EXPECT_EQ(bytes("clock"), number(1));
  EXPECT_TRUE(isShown<Dialog10>());
  EXPECT_FALSE(clockSwitch().isLoaded());

  choose("Shaon");
  clockSwitch().Command2.click();
  EXPECT_EQ(bytes("clock"), number(2));
  EXPECT_FALSE(clock().isLoaded());
  EXPECT_FALSE(clockSwitch().isLoaded());

  choose("Shaon");
  clockSwitch().Command2.click();
  EXPECT_EQ(bytes("clock"), number(2));
  EXPECT_FALSE(clock().isLoaded()) << "closing a closed clock does nothing";
}

TEST_F(Clock, TurningOnAnOpenClockOnlyBringsItForward) {
  put("clock", number(1));
  startAndOpen();
  harness.advance(100);
  const quint64 generation = clock().loadGeneration();
  choose("Shaon");
  clockSwitch().Command2.setVisible(false);
  clockSwitch().Command1.setVisible(true);
  clockSwitch().Command1.click();
  EXPECT_EQ(clock().loadGeneration(), generation);
  EXPECT_TRUE(isShown<Dialog10>());
}

TEST_F(Clock, ASwitchThatCannotBeStoredIsReportedAndNothingChanges) {
  startAndOpen();
  choose("Shaon");
  blockFile("clock");
  harness.prompter.answer(rt::MsgResult::OK);
  clockSwitch().Command1.click();
  EXPECT_TRUE(harness.prompter.messages().back().startsWith("Run-time error '75'"));
  EXPECT_FALSE(program.form<Dialog10>().isLoaded());
  EXPECT_TRUE(isShown<Dialog13>());
  EXPECT_FALSE(harness.exit.ended);
}

}  // namespace

}  // namespace doralune
