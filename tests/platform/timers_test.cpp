#include <functional>

#include "tests/platform/forms_fixture.h"

namespace rt {
namespace {

class Ticker : public TestForm {
 public:
  explicit Ticker(TestProgram& program) : TestForm(program, "Ticker") {
    Timer1.onTimer = [this] { ++ticks; };
  }
  Timer Timer1{*this, "Timer1", {.interval = 0, .enabled = true}};
  int ticks = 0;
};

class Timers : public FormsTest {
 protected:
  Ticker& ticker = form<Ticker>();
};

TEST_F(Timers, IntervalZeroNeverFires) {
  ticker.Show();
  harness.advance(60000);
  EXPECT_EQ(ticker.ticks, 0);
  EXPECT_EQ(harness.time.runningTimers(), 0);

  ticker.Timer1.setInterval(100);
  harness.advance(250);
  ticker.Timer1.setInterval(0);
  harness.advance(60000);
  EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(Timers, IntervalsBelowTheOldTickRunAtFiftyFiveMilliseconds) {
  struct Case {
    int interval;
    int ticksIn1100ms;
  } cases[] = {{1, 20}, {2, 20}, {54, 20}, {55, 20}, {56, 19}, {100, 11}};
  ticker.Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    ticker.Timer1.setInterval(c.interval);
    ticker.ticks = 0;
    harness.advance(1100);
    EXPECT_EQ(ticker.ticks, c.ticksIn1100ms);
    EXPECT_EQ(ticker.Timer1.Interval(), c.interval);
  }
}

TEST_F(Timers, SettingTheIntervalStartsTheCountAgain) {
  struct Case {
    const char* what;
    std::function<void(Timer&)> change;
    int ticksAfter300ms;
  } cases[] = {
      {"same interval set again", [](Timer& t) { t.setInterval(1000); }, 0},
      {"switched off and on",
       [](Timer& t) {
         t.setEnabled(false);
         t.setEnabled(true);
       },
       0},
      {"switched on while running", [](Timer& t) { t.setEnabled(true); }, 1},
  };
  ticker.Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ticker.Timer1.setInterval(1000);
    harness.advance(700);
    c.change(ticker.Timer1);
    ticker.ticks = 0;
    harness.advance(300);
    EXPECT_EQ(ticker.ticks, c.ticksAfter300ms);
    harness.advance(700);
    EXPECT_EQ(ticker.ticks, 1);
  }
}

TEST_F(Timers, ATimerStopsWhenItsWindowUnloadsButNotWhenItIsHidden) {
  ticker.Show();
  ticker.Timer1.setInterval(100);
  harness.advance(200);
  ticker.Hide();
  harness.advance(200);
  EXPECT_EQ(ticker.ticks, 4);

  ticker.Unload();
  harness.advance(1000);
  EXPECT_EQ(ticker.ticks, 4);
  EXPECT_EQ(harness.time.runningTimers(), 0);

  ticker.Load();
  harness.advance(1000);
  EXPECT_EQ(ticker.ticks, 4) << "the design interval 0 is back";
}

// A window that opens each kind of modal question from a button.
class Asker : public TestForm {
 public:
  explicit Asker(TestProgram& program) : TestForm(program, "Asker") {
    Ask.onClick = [this] { Ask_Click(); };
    Timer1.onTimer = [this] { ++ticks; };
    mnuPopGo.onClick = [this] { note("picked"); };
  }
  CommandButton Ask{*this, "Ask", {.rect = {0, 0, 1200, 375}}};
  Timer Timer1{*this, "Timer1", {.interval = 100, .enabled = true}};
  MenuItem mnuPop{*this, "mnuPop", {.caption = "Pop", .visible = false}};
  MenuItem mnuPopGo{*this, "mnuPopGo", {.caption = "Go", .parent = &mnuPop}};
  std::function<void(Asker&)> question;
  int ticks = 0;

 private:
  void Ask_Click() {
    question(*this);
    note(QStringLiteral("returned after %1 ticks").arg(ticks));
  }
};

TEST_F(Timers, TimersOfEveryWindowKeepFiringWhileAModalQuestionIsOpen) {
  struct Case {
    const char* what;
    std::function<void(support::Harness&, support::ScriptedPrompter::WhileOpen)> script;
    std::function<void(Asker&)> question;
    QStringList events;
  } cases[] = {
      {"message box",
       [](support::Harness& h, support::ScriptedPrompter::WhileOpen open) {
         h.prompter.answer(MsgResult::OK, open);
       },
       [](Asker&) { MsgBox("Question"); },
       {"returned after 10 ticks"}},
      {"input box",
       [](support::Harness& h, support::ScriptedPrompter::WhileOpen open) {
         h.prompter.answerInput("x", open);
       },
       [](Asker&) { InputBox("Question"); },
       {"returned after 10 ticks"}},
      {"file picker",
       [](support::Harness& h, support::ScriptedPrompter::WhileOpen open) {
         h.prompter.answerFile("/x", open);
       },
       [](Asker&) { prompter().openFile(FileRequest{.title = "Open"}); },
       {"returned after 10 ticks"}},
      {"popup menu",
       [](support::Harness& h, support::ScriptedPrompter::WhileOpen open) {
         h.prompter.answerPopup("mnuPopGo", open);
       },
       [](Asker& f) { f.PopupMenu(f.mnuPop); },
       {"picked", "returned after 10 ticks"}},
  };
  Asker& asker = form<Asker>();
  asker.Show();
  ticker.Timer1.setInterval(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    asker.ticks = ticker.ticks = 0;
    asker.question = c.question;
    c.script(harness, [&] { harness.advance(1000); });
    log().clear();
    asker.Ask.click();
    EXPECT_EQ(log(), c.events);
    EXPECT_EQ(ticker.ticks, 10);
  }
}

// A start-up window whose load switches on another window's timer and then opens a
// box, as the resident program's presence check does when a file is missing.
class AsksAtStartUp : public TestForm {
 public:
  explicit AsksAtStartUp(TestProgram& program) : TestForm(program, "AsksAtStartUp") {}

 protected:
  void Form_Load() override {
    this->program().form<Ticker>().Timer1.setInterval(100);
    MsgBox("Starting");
  }
};

TEST_F(Timers, NoTimerTicksBeforeStartUpHasEndedAndTheyRunOnAfterIt) {
  harness.prompter.answer(MsgResult::OK, [&] { harness.advance(1000); });
  program.start<AsksAtStartUp>();
  EXPECT_EQ(ticker.ticks, 0);

  harness.advance(100);
  EXPECT_EQ(ticker.ticks, 1);
}

}  // namespace
}  // namespace rt
