#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <functional>

#include "tests/platform/forms_fixture.h"

namespace rt {
namespace {

// A window that counts its loads, keeps a variable of its own and can refuse to go.
class Notepad : public TestForm {
 public:
  explicit Notepad(TestProgram& program) : TestForm(program, "Notepad") {}

  TextBox Text1{*this, "Text1", {.rect = {150, 150, 1500, 300}}, {.text = "design text"}};
  Label Label1{*this, "Label1", {.rect = {150, 600, 1500, 300}}, {.caption = "design caption"}};
  CheckBox Check1{*this, "Check1", {.rect = {150, 1050, 1500, 300}}};
  Timer Timer1{*this, "Timer1", {.interval = 100, .enabled = false}};

  int loads = 0;
  int kept = 0;
  bool refuseQuery = false;
  bool refuseUnload = false;

 protected:
  void Form_Load() override {
    ++loads;
    note("Notepad load");
  }
  void Form_QueryUnload(bool& cancel, UnloadMode mode) override {
    note(mode == UnloadMode::FormControlMenu ? "query by close box" : "query by code");
    cancel = refuseQuery;
  }
  void Form_Unload(bool& cancel) override {
    note("unload");
    cancel = refuseUnload;
  }
};

class Other : public TestForm {
 public:
  explicit Other(TestProgram& program) : TestForm(program, "Other") {}
  int loads = 0;

 protected:
  void Form_Load() override { ++loads; }
};

class FormLifecycle : public FormsTest {};

TEST_F(FormLifecycle, OneInstancePerWindowKeepsItsVariablesWhileControlsComeBackWithDesignValues) {
  Notepad& pad = form<Notepad>();
  EXPECT_EQ(&form<Notepad>(), &pad);
  EXPECT_NE(static_cast<Form*>(&form<Other>()), static_cast<Form*>(&pad));

  pad.Text1.setText("typed");
  pad.Label1.setCaption("changed");
  pad.Check1.setValue(1);
  pad.kept = 7;
  QPointer<QWidget> oldEditor = pad.Text1.widget();
  pad.Unload();
  deleteUnloaded();

  EXPECT_FALSE(pad.isLoaded());
  EXPECT_TRUE(oldEditor.isNull()) << "unload destroys the controls";
  EXPECT_EQ(&form<Notepad>(), &pad);
  EXPECT_EQ(pad.Text1.Text(), "design text");
  EXPECT_EQ(pad.Label1.Caption(), "design caption");
  EXPECT_EQ(pad.Check1.Value(), 0);
  EXPECT_EQ(pad.kept, 7);
  EXPECT_EQ(pad.loads, 2);
}

TEST_F(FormLifecycle, TouchingAnUnloadedWindowLoadsItHiddenInsideTheTouchingStatement) {
  const std::pair<const char*, std::function<void(Notepad&)>> touches[] = {
      {"read a label's caption", [](Notepad& f) { f.Label1.Caption(); }},
      {"write a text box's text", [](Notepad& f) { f.Text1.setText("x"); }},
      {"read a check box", [](Notepad& f) { f.Check1.Value(); }},
      {"switch a timer off", [](Notepad& f) { f.Timer1.setEnabled(false); }},
      {"read the window's caption", [](Notepad& f) { f.Caption(); }},
      {"read the window's Visible", [](Notepad& f) { f.Visible(); }},
      {"move a control", [](Notepad& f) { f.Label1.setLeft(300); }},
  };
  Notepad& pad = form<Notepad>();
  for (const auto& [what, touch] : touches) {
    SCOPED_TRACE(what);
    pad.Unload();
    ASSERT_FALSE(pad.isLoaded());
    log().clear();
    log() << "before";
    touch(pad);
    log() << "after";
    EXPECT_EQ(log(), QStringList({"before", "Notepad load", "after"}));
    EXPECT_TRUE(pad.isLoaded());
    EXPECT_FALSE(pad.window()->isVisible());
  }
}

// A splash whose timer closes it and then switches its own timer off.
class Splash : public TestForm {
 public:
  explicit Splash(TestProgram& program) : TestForm(program, "Splash") {
    Timer2.onTimer = [this] {
      Unload();
      Timer2.setEnabled(false);
    };
  }
  Timer Timer2{*this, "Timer2", {.interval = 1300, .enabled = true}};
  int loads = 0;

 protected:
  void Form_Load() override { ++loads; }
};

TEST_F(FormLifecycle, AHandlerTouchingItsOwnWindowAfterUnloadingItLoadsItAgainHidden) {
  Splash& splash = form<Splash>();
  splash.Show();
  harness.advance(1300);

  EXPECT_TRUE(splash.isLoaded());
  EXPECT_EQ(splash.loads, 2);
  EXPECT_FALSE(splash.window()->isVisible());
  EXPECT_FALSE(splash.Timer2.Enabled());
  harness.advance(5000);
  EXPECT_EQ(splash.loads, 2);
}

// A check window whose slow timer asks a question while its fast timer may close
// the window under it.
class Checker : public TestForm {
 public:
  explicit Checker(TestProgram& program) : TestForm(program, "Checker") {
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer3.onTimer = [this] {
      if (++progress == 3) Unload();
    };
  }
  Timer Timer1{*this, "Timer1", {.interval = 2000, .enabled = true}};
  Timer Timer3{*this, "Timer3", {.interval = 55, .enabled = false}};
  Label Label1{*this, "Label1", {.rect = {0, 0, 1500, 300}}};
  int loads = 0;
  int progress = 0;

 protected:
  void Form_Load() override { ++loads; }

 private:
  void Timer1_Timer() {
    Timer1.setEnabled(false);
    Timer3.setEnabled(true);
    quint64 generation = loadGeneration();
    MsgBox("Details?");
    if (loadGeneration() != generation) {
      note("window gone");
      return;
    }
    Label1.setCaption("checked");
  }
};

TEST_F(FormLifecycle, AHandlerCanTellItsWindowWasUnloadedWhileItRan) {
  Checker& checker = form<Checker>();
  checker.Show();
  harness.prompter.answer(MsgResult::OK, [&] { harness.advance(500); });
  harness.advance(2000);

  EXPECT_EQ(log(), QStringList{"window gone"});
  EXPECT_FALSE(checker.isLoaded()) << "reading the generation does not load the window";
  EXPECT_EQ(checker.loads, 1);
}

TEST_F(FormLifecycle, ShowOnALoadedWindowOnlyBringsItForward) {
  Notepad& pad = form<Notepad>();
  Other& other = form<Other>();
  pad.Show();
  other.Show();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), other.window());

  pad.Show();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), pad.window());
  EXPECT_EQ(pad.loads, 1);

  pad.Hide();
  pad.Show();
  EXPECT_TRUE(pad.window()->isVisible());
  EXPECT_EQ(pad.loads, 1);
  EXPECT_EQ(other.loads, 1);
}

// The window manager keeps an owned window above its owner.
TEST_F(FormLifecycle, ShowWithAnOwnerMakesTheWindowTransientForIt) {
  Notepad& pad = form<Notepad>();
  Other& other = form<Other>();
  pad.Show();
  other.Show(pad);
  ASSERT_TRUE(other.window()->windowHandle());
  EXPECT_EQ(other.window()->windowHandle()->transientParent(), pad.window()->windowHandle());
  EXPECT_TRUE(other.window()->isVisible());
  EXPECT_EQ(other.loads, 1);

  other.Unload();
  other.Show();
  EXPECT_EQ(other.window()->windowHandle()->transientParent(), nullptr);
}

TEST_F(FormLifecycle, UnloadOfAWindowThatIsNotLoadedDoesNothing) {
  Notepad& pad = form<Notepad>();
  pad.Unload();
  EXPECT_FALSE(pad.isLoaded());
  EXPECT_EQ(pad.loads, 0);
  EXPECT_EQ(pad.loadGeneration(), 0u);
  EXPECT_TRUE(log().isEmpty());

  pad.Show();
  pad.Unload();
  pad.Unload();
  EXPECT_EQ(log(), QStringList({"Notepad load", "query by code", "unload"}));
  EXPECT_EQ(pad.loadGeneration(), 1u);
}

TEST_F(FormLifecycle, QueryUnloadAndUnloadMayKeepTheWindowLoaded) {
  struct Case {
    const char* what;
    bool closeBox;
    bool refuseQuery;
    bool refuseUnload;
    QStringList events;
    bool staysLoaded;
  } cases[] = {
      {"unload from code", false, false, false, {"query by code", "unload"}, false},
      {"close box", true, false, false, {"query by close box", "unload"}, false},
      {"query refuses", false, true, false, {"query by code"}, true},
      {"query refuses the close box", true, true, false, {"query by close box"}, true},
      {"unload refuses", false, false, true, {"query by code", "unload"}, true},
      {"unload refuses the close box", true, false, true, {"query by close box", "unload"}, true},
  };
  Other& keepsProgramAlive = form<Other>();
  keepsProgramAlive.Load();
  Notepad& pad = form<Notepad>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pad.refuseQuery = pad.refuseUnload = false;
    pad.Unload();
    pad.Show();
    pad.refuseQuery = c.refuseQuery;
    pad.refuseUnload = c.refuseUnload;
    log().clear();

    if (c.closeBox)
      pad.window()->close();
    else
      pad.Unload();

    EXPECT_EQ(log(), c.events);
    EXPECT_EQ(pad.isLoaded(), c.staysLoaded);
    if (c.staysLoaded) {
      EXPECT_TRUE(pad.window()->isVisible());
    }
  }
  EXPECT_FALSE(ended());
}

// A start-up window that hides itself while it loads, as the tray window does.
class Startup : public TestForm {
 public:
  explicit Startup(TestProgram& program) : TestForm(program, "Startup") {}

 protected:
  void Form_Load() override {
    note(window()->isVisible() ? "load while shown" : "load while hidden");
    Hide();
  }
};

TEST_F(FormLifecycle, TheStartUpWindowIsLoadedThenShown) {
  program.start<Startup>();
  Startup& startup = form<Startup>();
  EXPECT_EQ(log(), QStringList{"load while hidden"});
  EXPECT_TRUE(startup.isLoaded());
  EXPECT_TRUE(startup.window()->isVisible());
  EXPECT_FALSE(ended());
}

// Without a title of its own a window would show the program's file name or the
// window manager's own name for it; an empty caption shows nothing.
TEST_F(FormLifecycle, AnEmptyCaptionShowsABlankTitle) {
  Other& untitled = form<Other>();
  untitled.Show();
  const auto blank = [&] {
    const QString title = untitled.window()->windowTitle();
    return !title.isEmpty() && title.trimmed().isEmpty();
  };
  EXPECT_TRUE(blank()) << "by design";
  untitled.setCaption("Named");
  EXPECT_EQ(untitled.window()->windowTitle(), "Named");
  untitled.setCaption("");
  EXPECT_TRUE(blank()) << "set from code";
  EXPECT_EQ(untitled.Caption(), "");
}

}  // namespace
}  // namespace rt
