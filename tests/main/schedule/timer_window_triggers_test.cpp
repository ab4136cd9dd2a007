#include <functional>

#include "main/schedule/alarm_ringing.h"
#include "main/schedule/message_manager.h"
#include "main/schedule/shutdown_countdown.h"
#include "timer_window_fixture.h"

namespace doralune {
namespace {

// Start-up settles by 09:00:02; every trigger here is set for 09:00:10 today.
const rt::Variant kTime = "09:00:10";
const rt::Variant kDate = kToday;
const rt::Variant kYesterday = "12-26-2026";

struct WindowTrigger {
  const char* timer;
  // Sets the trigger's date and time in the settings mirror.
  std::function<void(Module1&, const rt::Variant& date, const rt::Variant& time)> set;
  bool dateMatters;
  std::function<rt::Form&(Doralune&)> window;
};

const WindowTrigger kWindowTriggers[] = {
    {"Timer3",
     [](Module1& m, const rt::Variant& date, const rt::Variant& time) {
       m.AlarmDate = date;
       m.AlarmTime = time;
     },
     true, [](Doralune& p) -> rt::Form& { return p.form<Dialog11>(); }},
    {"Timer5",
     [](Module1& m, const rt::Variant& date, const rt::Variant& time) {
       m.AlarmDate = date;
       m.AlarmTime = time;
     },
     false, [](Doralune& p) -> rt::Form& { return p.form<Dialog11>(); }},
    {"Timer6",
     [](Module1& m, const rt::Variant& date, const rt::Variant& time) {
       m.ShutdownDate = date;
       m.ShutdownTime = time;
     },
     true, [](Doralune& p) -> rt::Form& { return p.form<Dialog19>(); }},
    {"TimerMes",
     [](Module1& m, const rt::Variant& date, const rt::Variant& time) {
       m.MessageDate = date;
       m.MessageTime = time;
     },
     true, [](Doralune& p) -> rt::Form& { return p.form<Dialog23>(); }},
};

rt::Timer& timerNamed(Form1& form1, const char* name) {
  for (rt::Control* control : form1.controls())
    if (control->name() == QLatin1String(name)) return dynamic_cast<rt::Timer&>(*control);
  throw std::logic_error(name);
}

TEST(Form1Triggers, EachOpensItsWindowInItsSecondOnlyAndOnlyOnItsDate) {
  for (const WindowTrigger& trigger : kWindowTriggers) {
    SCOPED_TRACE(trigger.timer);
    Resident run;
    run.loadAndSettle();
    trigger.set(run.program.module1, trigger.dateMatters ? kDate : kYesterday, kTime);
    rt::Form& window = trigger.window(run.program);
    run.act([&] { timerNamed(run.form1(), trigger.timer).setEnabled(true); });

    run.harness.advance(7990);  // 09:00:09.990
    EXPECT_FALSE(window.isLoaded()) << "the second before";
    run.harness.advance(500);
    EXPECT_TRUE(support::isOpen(window)) << "its second";
    run.harness.advance(600);  // into the next second
    run.act([&] { window.Unload(); });
    run.harness.advance(3000);
    EXPECT_FALSE(window.isLoaded()) << "the seconds after";

    if (!trigger.dateMatters) continue;
    trigger.set(run.program.module1, kYesterday, "09:00:20");
    run.harness.advance(10000);
    EXPECT_FALSE(window.isLoaded()) << "another date";
  }
}

TEST(Form1Triggers, TheInstallersOneNeverMatches) {
  Resident run;
  run.loadAndSettle();
  Module1& m = run.program.module1;
  for (rt::Variant* stored : {&m.RunDate, &m.RunTime, &m.AlarmDate, &m.AlarmTime, &m.ShutdownDate,
                              &m.ShutdownTime, &m.MessageDate, &m.MessageTime})
    *stored = int16_t(1);
  m.RunPath = "C:\\doralune\\brickola.exe";
  run.act([&] {
    run.form1().Timer3.setEnabled(true);
    run.form1().Timer5.setEnabled(true);
    run.form1().TimerMes.setEnabled(true);
  });
  run.harness.advance(5000);
  EXPECT_FALSE(run.program.form<Dialog11>().isLoaded());
  EXPECT_FALSE(run.program.form<Dialog19>().isLoaded());
  EXPECT_FALSE(run.program.form<Dialog23>().isLoaded());
  EXPECT_TRUE(run.harness.desktop.started.isEmpty());
  EXPECT_TRUE(run.form1().ProgramRun.Enabled());
}

TEST_F(Form1Test, AWindowClosedWithinItsSecondOpensAgain) {
  loadAndSettle();
  program.module1.AlarmTime = kTime;
  act([&] { form1().Timer5.setEnabled(true); });
  harness.advance(8100);  // 09:00:10.100
  ASSERT_TRUE(isShown<Dialog11>());
  act([&] { program.form<Dialog11>().Unload(); });
  harness.advance(300);
  EXPECT_TRUE(isShown<Dialog11>());
}

TEST_F(Form1Test, TheScheduledProgramStartsOnceInItsSecondAndThenNeverInThisRun) {
  put("prog.exe", "program");
  loadAndSettle();
  program.module1.RunDate = kDate;
  program.module1.RunTime = kTime;
  program.module1.RunPath = "C:\\doralune\\prog.exe";
  harness.advance(7990);
  EXPECT_TRUE(harness.desktop.started.isEmpty()) << "the second before";
  harness.advance(1000);
  EXPECT_EQ(harness.desktop.started, QStringList({harness.root.native(dataPath("prog.exe"))}));
  EXPECT_FALSE(form1().ProgramRun.Enabled());

  program.module1.RunTime = "09:00:20";
  harness.advance(12000);
  EXPECT_EQ(harness.desktop.started.size(), 1) << "a second start in one run";
  EXPECT_TRUE(harness.prompter.shown().empty());
}

TEST_F(Form1Test, TheScheduledCommandLineStartsItsProgramWithItsArgumentsAndNoShell) {
  harness.root.put("C:\\my tools\\backup.exe", "program");
  loadAndSettle();
  program.module1.RunDate = kDate;
  program.module1.RunTime = kTime;
  program.module1.RunPath = "\"C:\\my tools\\backup.exe\" --full \"D:\\my files\"";
  harness.advance(8990);
  EXPECT_EQ(harness.desktop.started, QStringList{harness.root.native("C:\\my tools\\backup.exe")});
  ASSERT_EQ(harness.desktop.startedWith.size(), 1u);
  EXPECT_EQ(harness.desktop.startedWith.front(), QStringList({"--full", "D:\\my files"}));
  EXPECT_TRUE(harness.prompter.shown().empty());
}

// The runtime's message says why the program did not start; the resident program
// stays and the trigger is spent.
TEST(Form1Triggers, AScheduledProgramThatCannotStartIsReportedAndTheProgramGoesOn) {
  struct Case {
    const char* what;
    bool present, startable;
    QString message;
  } cases[] = {
      {"no such program", false, true, "Run-time error '53':\n\nFile not found"},
      {"cannot be started", true, false,
       "Run-time error '5':\n\nInvalid procedure call or argument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Resident run;
    QString path = dataPath("prog.exe");
    if (c.present) run.put("prog.exe", "program");
    if (!c.startable) run.harness.desktop.unstartable << run.harness.root.native(path);
    run.loadAndSettle();
    Module1& m = run.program.module1;
    m.RunDate = kDate;
    m.RunTime = kTime;
    m.RunPath = path;
    // The box stays open across the rest of the second: no second try, no second box.
    run.harness.prompter.answer(rt::MsgResult::OK, [&] { run.harness.advance(1500); });
    run.harness.advance(8500);

    ASSERT_EQ(run.harness.prompter.shown().size(), 1u);
    const auto& box = run.harness.prompter.shown().front();
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.icon, rt::MsgIcon::Critical);
    EXPECT_EQ(box.title, "Doralune");
    EXPECT_FALSE(run.harness.exit.ended);
    EXPECT_FALSE(run.form1().ProgramRun.Enabled());
    EXPECT_TRUE(run.harness.desktop.started.isEmpty());
    int counted = run.form1().UsageSeconds;
    run.harness.advance(2000);
    EXPECT_EQ(int(run.form1().UsageSeconds), counted + 2);
  }
}

}  // namespace

}  // namespace doralune
