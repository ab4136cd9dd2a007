#include <functional>

#include "tests/platform/forms_fixture.h"

namespace rt {
namespace {

TEST(RuntimeErrors, CarryTheRuntimesNumberAndText) {
  struct Case {
    Err number;
    int value;
    const char* text;
  } cases[] = {
      {Err::InvalidCall, 5, "Invalid procedure call or argument"},
      {Err::Overflow, 6, "Overflow"},
      {Err::DivisionByZero, 11, "Division by zero"},
      {Err::TypeMismatch, 13, "Type mismatch"},
      {Err::FileNotFound, 53, "File not found"},
      {Err::InputPastEndOfFile, 62, "Input past end of file"},
      {Err::PathFileAccess, 75, "Path/File access error"},
      {Err::PathNotFound, 76, "Path not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      raise(c.number);
      ADD_FAILURE() << "raise returned";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(int(error.number()), c.value);
      EXPECT_EQ(error.description(), c.text);
      EXPECT_EQ(std::string(error.what()),
                "Run-time error '" + std::to_string(c.value) + "': " + c.text);
    }
  }
}

// A window whose load fails half-way.
class FailsToLoad : public TestForm {
 public:
  explicit FailsToLoad(TestProgram& program) : TestForm(program, "FailsToLoad") {}
  Label Label1{*this, "Label1", {.rect = {0, 0, 1500, 300}}, {.caption = "design"}};

 protected:
  void Form_Load() override {
    note("load begins");
    raise(Err::PathNotFound);
    note("load ends");
  }
  void Form_Unload(bool&) override { note("FailsToLoad unload"); }
};

// A window whose handlers have no trap of their own.
class Faulty : public TestForm {
 public:
  explicit Faulty(TestProgram& program) : TestForm(program, "Faulty") {
    Fails.onClick = [this] { failHere("click"); };
    Timer1.onTimer = [this] { failHere("tick"); };
    Text1.onChange = [this] { failHere("change"); };
    SetsText.onClick = [this] {
      Text1.setText("new");
      note("after");
    };
    LoadsOther.onClick = [this] {
      this->program().form<FailsToLoad>().Show();
      note("after");
    };
    Asks.onClick = [this] {
      Timer1.setEnabled(true);
      MsgBox("Waiting");
      note("after");
    };
  }
  CommandButton Fails{*this, "Fails", {.rect = {0, 0, 1200, 375}}};
  CommandButton SetsText{*this, "SetsText", {.rect = {0, 450, 1200, 375}}};
  CommandButton LoadsOther{*this, "LoadsOther", {.rect = {0, 900, 1200, 375}}};
  CommandButton Asks{*this, "Asks", {.rect = {0, 1350, 1200, 375}}};
  TextBox Text1{*this, "Text1", {.rect = {1500, 0, 1200, 300}}};
  Timer Timer1{*this, "Timer1", {.interval = 100, .enabled = false}};
  Err failure = Err::FileNotFound;

 protected:
  void Form_QueryUnload(bool&, UnloadMode) override { note("Faulty query unload"); }
  void Form_Unload(bool&) override { note("Faulty unload"); }

 private:
  void failHere(const QString& where) {
    note(where);
    raise(failure);
    note("after");
  }
};

class Trapping : public FormsTest {
 protected:
  // A loaded window keeps the program running between the handlers.
  Trapping() { form<Faulty>().Load(); }
};

TEST_F(Trapping, ResumeNextSkipsOnlyTheFailingStatementAndTheTargetKeepsItsValue) {
  QString target = "old";
  int lastError = 0;
  program.dispatch([&] {
    ResumeNext on;
    on([&] { log() << "first"; });
    on([&] { target = (raise(Err::FileNotFound), QString("read")); });
    on([&] { log() << "third"; });
    lastError = on.lastError();
  });
  EXPECT_EQ(log(), QStringList({"first", "third"}));
  EXPECT_EQ(target, "old");
  EXPECT_EQ(lastError, 53);
  EXPECT_FALSE(ended());
}

TEST_F(Trapping, AFailingIfConditionSkipsTheWholeStatementBlockIncluded) {
  auto failingCondition = []() -> bool { raise(Err::TypeMismatch); };
  program.dispatch([&] {
    ResumeNext on;
    on([&] {
      if (failingCondition()) {
        on([&] { log() << "inside the block"; });
      }
    });
    on([&] { log() << "next statement"; });
  });
  EXPECT_EQ(log(), QStringList{"next statement"});
}

TEST_F(Trapping, AFailureInACalleeWithoutATrapAbandonsItAndResumesAfterTheCall) {
  Faulty& faulty = form<Faulty>();
  FailsToLoad& failsToLoad = form<FailsToLoad>();
  auto procedure = [&] {
    log() << "procedure begins";
    raise(Err::FileNotFound);
    log() << "procedure ends";
  };
  struct Case {
    const char* what;
    std::function<void()> callee;
    bool loadsTheFailingWindow;
  } cases[] = {
      {"a called procedure", procedure, false},
      {"a window shown whose load fails", [&] { failsToLoad.Show(); }, true},
      {"a control touched whose window's load fails", [&] { failsToLoad.Label1.setCaption("x"); },
       true},
      {"a change handler run by an assignment", [&] { faulty.Text1.setText("assigned"); }, false},
  };
  faulty.Text1.onChange = [&] {
    log() << "change begins";
    raise(Err::FileNotFound);
    log() << "change ends";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    failsToLoad.Unload();
    log().clear();
    program.dispatch([&] {
      ResumeNext on;
      on(c.callee);
      on([&] { log() << "after the call"; });
    });
    ASSERT_EQ(log().size(), 2);
    EXPECT_EQ(log().last(), "after the call");
    if (c.loadsTheFailingWindow) {
      EXPECT_FALSE(failsToLoad.window()->isVisible());
      EXPECT_EQ(failsToLoad.Label1.Caption(), "design");
    }
  }
  EXPECT_EQ(faulty.Text1.Text(), "assigned");
  EXPECT_FALSE(ended());
}

TEST(UntrappedErrors, ShowTheRuntimesMessageAndEndTheProgramWithoutUnloads) {
  struct Case {
    const char* what;
    Err failure;
    std::function<void(TestProgram&, support::Harness&)> act;
    QString message;
    bool opensABoxFirst = false;
  } cases[] = {
      {"a click handler", Err::FileNotFound,
       [](TestProgram& p, support::Harness&) { p.form<Faulty>().Fails.click(); },
       "Run-time error '53':\n\nFile not found"},
      {"a timer handler", Err::InputPastEndOfFile,
       [](TestProgram& p, support::Harness& h) {
         p.form<Faulty>().Timer1.setEnabled(true);
         h.advance(100);
       },
       "Run-time error '62':\n\nInput past end of file"},
      {"a change handler run by a click's assignment", Err::TypeMismatch,
       [](TestProgram& p, support::Harness&) { p.form<Faulty>().SetsText.click(); },
       "Run-time error '13':\n\nType mismatch"},
      {"the load of a window shown by a click", Err::FileNotFound,
       [](TestProgram& p, support::Harness&) { p.form<Faulty>().LoadsOther.click(); },
       "Run-time error '76':\n\nPath not found"},
      {"a timer firing while a message box is open", Err::Overflow,
       [](TestProgram& p, support::Harness&) { p.form<Faulty>().Asks.click(); },
       "Run-time error '6':\n\nOverflow", true},
      {"the start-up window's load", Err::FileNotFound,
       [](TestProgram& p, support::Harness&) { p.start<FailsToLoad>(); },
       "Run-time error '76':\n\nPath not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::Harness harness;
    TestProgram program;
    Faulty& faulty = program.form<Faulty>();
    faulty.failure = c.failure;
    faulty.Show();
    if (c.opensABoxFirst) harness.prompter.answer(MsgResult::OK, [&] { harness.advance(100); });
    harness.prompter.answer(MsgResult::OK);

    c.act(program, harness);

    ASSERT_FALSE(harness.prompter.shown().empty());
    const support::ScriptedPrompter::Shown& box = harness.prompter.shown().back();
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.title, kTestTitle);
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    EXPECT_TRUE(harness.exit.ended);
    EXPECT_NE(harness.exit.code, 0);
    EXPECT_FALSE(program.log.contains("after"));
    for (const QString& event : program.log)
      EXPECT_FALSE(event.contains("unload")) << event.toStdString();
    EXPECT_TRUE(faulty.isLoaded());
  }
}

// The program is ending while the runtime's message is open: the timer that failed
// must not fail again and open another message behind it.
TEST(UntrappedErrors, TheTimerThatFailedFiresNoMoreWhileTheMessageIsOpen) {
  support::Harness harness;
  TestProgram program;
  Faulty& faulty = program.form<Faulty>();
  faulty.failure = Err::InputPastEndOfFile;
  faulty.Show();
  faulty.Timer1.setEnabled(true);
  harness.prompter.answer(MsgResult::OK, [&] { harness.advance(20000); });

  harness.advance(100);

  EXPECT_EQ(harness.prompter.messages(),
            QStringList{"Run-time error '62':\n\nInput past end of file"});
  EXPECT_EQ(program.log, QStringList{"tick"});
  EXPECT_TRUE(harness.exit.ended);
}

}  // namespace
}  // namespace rt
