#include "tests/platform/forms_fixture.h"

namespace rt {
namespace {

// A window that notes its unload handlers, so that a test sees whether End ran them.
class Watched : public TestForm {
 public:
  Watched(TestProgram& program, const QString& name) : TestForm(program, name) {
    Close.onClick = [this] { Unload(); };
  }
  CommandButton Close{*this, "Close", {.rect = {150, 150, 1200, 375}}};

 protected:
  void Form_QueryUnload(bool&, UnloadMode) override { note(name() + " query unload"); }
  void Form_Unload(bool&) override { note(name() + " unload"); }
};

class Hidden : public Watched {
 public:
  explicit Hidden(TestProgram& program) : Watched(program, "Hidden") {}
};

// The main window loads a second window that stays hidden.
class Main : public Watched {
 public:
  explicit Main(TestProgram& program) : Watched(program, "Main") {
    Quit.onClick = [this] { Quit_Click(); };
    Careful.onClick = [this] { Careful_Click(); };
    Ask.onClick = [this] { Ask_Click(); };
    Ticker.onTimer = [this] { note("tick"); };
    Ender.onTimer = [this] { this->program().End(4); };
  }
  CommandButton Quit{*this, "Quit", {.rect = {150, 600, 1200, 375}}};
  CommandButton Careful{*this, "Careful", {.rect = {150, 1050, 1200, 375}}};
  CommandButton Ask{*this, "Ask", {.rect = {150, 1500, 1200, 375}}};
  Timer Ticker{*this, "Ticker", {.interval = 100, .enabled = true}};
  Timer Ender{*this, "Ender", {.interval = 100, .enabled = false}};

 protected:
  void Form_Load() override { program().form<Hidden>().Close.Caption(); }

 private:
  // End from inside a called procedure, as the programs' exit routines do.
  void quit() { program().End(3); }
  void Quit_Click() {
    note("before End");
    quit();
    note("after End");
  }
  void Careful_Click() {
    ResumeNext on;
    on([&] { quit(); });
    on([&] { note("after End"); });
  }
  void Ask_Click() {
    Ender.setEnabled(true);
    MsgBox("Waiting");
    note("after the box");
  }
};

class ProgramEnd : public FormsTest {};

TEST_F(ProgramEnd, TheProgramEndsWhenNoWindowRemainsLoadedAndHiddenWindowsKeepItAlive) {
  program.start<Main>();
  Hidden& hidden = form<Hidden>();
  ASSERT_TRUE(hidden.isLoaded());

  form<Main>().Close.click();
  EXPECT_FALSE(form<Main>().isLoaded());
  EXPECT_FALSE(ended()) << "a hidden window is still loaded";

  hidden.Close.click();
  EXPECT_TRUE(ended());
  EXPECT_EQ(harness.exit.code, 0);
}

TEST_F(ProgramEnd, TheCloseBoxOfTheLastWindowEndsTheProgram) {
  program.start<Hidden>();
  form<Hidden>().window()->close();
  EXPECT_TRUE(ended());
  EXPECT_EQ(harness.exit.code, 0);
  EXPECT_EQ(log(), QStringList({"Hidden query unload", "Hidden unload"}));
}

// A window whose fast timer closes it while its slow timer's box is open; the
// slow timer then opens the next window.
class Progress : public TestForm {
 public:
  explicit Progress(TestProgram& program) : TestForm(program, "Progress") {
    Check.onTimer = [this] {
      Check.setEnabled(false);
      MsgBox("Details are missing");
      this->program().form<Hidden>().Show();
    };
    Bar.onTimer = [this] { Unload(); };
  }
  Timer Check{*this, "Check", {.interval = 100, .enabled = true}};
  Timer Bar{*this, "Bar", {.interval = 150, .enabled = true}};
};

TEST_F(ProgramEnd, TheProgramDoesNotEndWhileAHandlerIsStillRunning) {
  program.start<Progress>();
  harness.prompter.answer(MsgResult::OK, [&] { harness.advance(100); });
  harness.advance(100);
  EXPECT_FALSE(form<Progress>().isLoaded());
  EXPECT_TRUE(form<Hidden>().window()->isVisible());
  EXPECT_FALSE(ended());
}

class UnloadsItselfAtLoad : public TestForm {
 public:
  explicit UnloadsItselfAtLoad(TestProgram& program) : TestForm(program, "UnloadsItselfAtLoad") {}

 protected:
  void Form_Load() override { Unload(); }
};

TEST_F(ProgramEnd, AStartUpWindowThatUnloadsItselfInItsLoadEndsTheProgram) {
  program.start<UnloadsItselfAtLoad>();
  EXPECT_FALSE(form<UnloadsItselfAtLoad>().isLoaded());
  EXPECT_TRUE(ended());
  EXPECT_EQ(harness.exit.code, 0);
}

TEST(EndStatement, StopsAtOnceWithoutUnloadingAnyWindow) {
  struct Case {
    const char* what;
    CommandButton Main::*button;
    int exitCode;
  } cases[] = {
      {"End in a handler", &Main::Quit, 3},
      {"End under resume-next handling", &Main::Careful, 3},
      {"End from a timer while a message box is open", &Main::Ask, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::Harness harness;
    TestProgram program;
    program.start<Main>();
    if (c.button == &Main::Ask)
      harness.prompter.answer(MsgResult::OK, [&] { harness.advance(100); });
    program.log.clear();

    (program.form<Main>().*c.button).click();

    EXPECT_TRUE(harness.exit.ended);
    EXPECT_EQ(harness.exit.code, c.exitCode);
    for (const QString& event : program.log)
      EXPECT_FALSE(event.contains("unload")) << event.toStdString();
    EXPECT_FALSE(program.log.contains("after End"));
    EXPECT_FALSE(program.log.contains("after the box"));
    EXPECT_TRUE(program.form<Main>().isLoaded());

    program.log.clear();
    harness.advance(1000);
    program.form<Main>().Close.click();
    EXPECT_TRUE(program.log.isEmpty()) << "nothing runs once the program has ended";
  }
}

TEST(EndStatement, ClosesTheOpenFilesSoAFileWrittenForOutputHoldsOnlyWhatWasWritten) {
  support::Harness harness;
  harness.root.put("C:\\doralune\\count", "12345\r\n");
  TestProgram program;
  program.start<Main>();
  FileSystem& files = harness.root.files();
  files.Open("C:\\doralune\\count", FileSystem::OpenMode::Output, 1);
  files.Write(1, Variant(int16_t(7)));

  program.form<Main>().Quit.click();

  ASSERT_TRUE(harness.exit.ended);
  EXPECT_EQ(harness.root.bytes("C:\\doralune\\count"), "7\r\n");
  EXPECT_EQ(files.FreeFile(), 1);
}

}  // namespace
}  // namespace rt
