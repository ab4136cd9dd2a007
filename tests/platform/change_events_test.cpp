#include <QListWidget>
#include <QTest>
#include <functional>

#include "tests/platform/forms_fixture.h"

namespace rt {
namespace {

const QStringList kItems = {"first", "second", "third"};

// Every handler notes what its control shows while it runs.
class Inputs : public TestForm {
 public:
  explicit Inputs(TestProgram& program) : TestForm(program, "Inputs") {
    Text1.onChange = [this] { note("Text1 change " + Text1.Text()); };
    Digit.onChange = [this] { note("Digit change " + Digit.Text()); };
    Check1.onClick = [this] { note(QStringLiteral("Check1 click %1").arg(Check1.Value())); };
    List1.onClick = [this] { note("List1 click " + List1.Text()); };
    Combo1.onClick = [this] { note("Combo1 click " + Combo1.Text()); };
    Option1.onClick = [this] { note("Option1 click"); };
    Option2.onClick = [this] { note("Option2 click"); };
    V2.onChange = [this] { V2_Change(); };
  }
  TextBox Text1{*this, "Text1", {.rect = {0, 0, 1500, 300}}, {.text = "design"}};
  TextBox Digit{*this, "Digit", {.rect = {0, 450, 300, 300}}, {.maxLength = 1}};
  CheckBox Check1{*this, "Check1", {.rect = {0, 900, 1500, 300}}};
  ListBox List1{*this, "List1", {.rect = {1800, 0, 1500, 900}}, {.items = kItems}};
  ComboBox Combo1{*this, "Combo1", {.rect = {1800, 1050, 1500, 300}}, {.items = kItems}};
  OptionButton Option1{*this, "Option1", {.rect = {0, 1350, 1500, 300}}, {.value = true}};
  OptionButton Option2{*this, "Option2", {.rect = {0, 1800, 1500, 300}}};
  VScrollBar V2{*this, "V2", {.rect = {3600, 0, 255, 1500}}, {.max = 9, .value = 7}};

 private:
  // Lowering the maximum below the value runs this handler again, inside itself.
  void V2_Change() {
    int value = V2.Value();
    note(QStringLiteral("V2 change %1").arg(value));
    if (value == 9) V2.setMax(2);
    note(QStringLiteral("V2 change %1 done").arg(value));
  }
};

class ChangeFromCode : public FormsTest {
 protected:
  Inputs& inputs = form<Inputs>();
  // What ran while `statement` ran, between "before" and "after".
  QStringList during(const std::function<void()>& statement) {
    inputs.Load();
    log().clear();
    log() << "before";
    statement();
    log() << "after";
    return log();
  }
  static QStringList inside(const QStringList& events) {
    return QStringList{"before"} + events + QStringList{"after"};
  }
};

TEST_F(ChangeFromCode, TextBoxChangeRunsInsideTheAssignmentOnlyWhenTheTextReallyChanges) {
  EXPECT_EQ(during([&] { inputs.Text1.setText("new"); }), inside({"Text1 change new"}));
  EXPECT_EQ(during([&] { inputs.Text1.setText("new"); }), inside({}));
  EXPECT_EQ(during([&] { inputs.Text1.setText(""); }), inside({"Text1 change "}));
}

TEST_F(ChangeFromCode, AOneCharacterBoxKeepsTheFirstCharacter) {
  EXPECT_EQ(during([&] { inputs.Digit.setText("59"); }), inside({"Digit change 5"}));
  EXPECT_EQ(inputs.Digit.Text(), "5");
  EXPECT_EQ(during([&] { inputs.Digit.setText("5x"); }), inside({}));
  EXPECT_EQ(during([&] { inputs.Digit.type("7"); }), inside({})) << "a second keystroke is refused";
  EXPECT_EQ(inputs.Digit.Text(), "5");
}

TEST_F(ChangeFromCode, CheckBoxClickRunsOnlyOnARealChange) {
  EXPECT_EQ(during([&] { inputs.Check1.setValue(1); }), inside({"Check1 click 1"}));
  EXPECT_EQ(during([&] { inputs.Check1.setValue(1); }), inside({}));
  EXPECT_EQ(during([&] { inputs.Check1.setValue(0); }), inside({"Check1 click 0"}));
}

TEST_F(ChangeFromCode, ListAndComboClickRunOnEverySelectionEvenOfTheSameItem) {
  EXPECT_EQ(during([&] {
              inputs.List1.setListIndex(2);
              inputs.List1.setListIndex(2);
              inputs.Combo1.setListIndex(1);
              inputs.Combo1.setListIndex(1);
            }),
            inside({"List1 click third", "List1 click third", "Combo1 click second",
                    "Combo1 click second"}));
  EXPECT_EQ(inputs.List1.ListIndex(), 2);
}

TEST_F(ChangeFromCode, OptionButtonClickRunsWhenSelectedNotWhenCleared) {
  EXPECT_EQ(during([&] { inputs.Option2.setValue(true); }), inside({"Option2 click"}));
  EXPECT_FALSE(inputs.Option1.Value());
  EXPECT_EQ(during([&] { inputs.Option2.setValue(true); }), inside({}));
  EXPECT_EQ(during([&] { inputs.Option2.setValue(false); }), inside({}));
}

TEST_F(ChangeFromCode, LoweringAScrollBarsMaximumBelowItsValueClampsItAndRunsChangeInsideSetMax) {
  EXPECT_EQ(during([&] { inputs.V2.setMax(8); }), inside({}));
  EXPECT_EQ(during([&] { inputs.V2.setValue(20); }), inside({"V2 change 8", "V2 change 8 done"}))
      << "a value beyond the maximum is clamped";
  EXPECT_EQ(during([&] { inputs.V2.setMax(5); }), inside({"V2 change 5", "V2 change 5 done"}));
  EXPECT_EQ(inputs.V2.Value(), 5);
}

TEST_F(ChangeFromCode, AChangeHandlerThatLowersTheMaximumRunsAgainInsideItself) {
  inputs.V2.setMax(9);
  inputs.V2.setValue(8);
  EXPECT_EQ(during([&] { inputs.V2.step(1); }),
            inside({"V2 change 9", "V2 change 2", "V2 change 2 done", "V2 change 9 done"}));
  EXPECT_EQ(inputs.V2.Value(), 2);
  EXPECT_EQ(inputs.V2.Max(), 2);
}

// Each control's event, once caused by the user and once by code; its handler fails.
struct EventSource {
  const char* what;
  std::function<void(Inputs&)> byUser;
  std::function<void(Inputs&)> byCode;
};

TEST(UserActions, GoThroughTheDispatcherWhileCodeCausedEventsRunInTheCaller) {
  const EventSource sources[] = {
      {"text box", [](Inputs& f) { f.Text1.type("x"); }, [](Inputs& f) { f.Text1.setText("x"); }},
      {"check box", [](Inputs& f) { f.Check1.click(); }, [](Inputs& f) { f.Check1.setValue(1); }},
      {"list box", [](Inputs& f) { f.List1.choose(1); },
       [](Inputs& f) { f.List1.setListIndex(1); }},
      {"combo box", [](Inputs& f) { f.Combo1.choose(1); },
       [](Inputs& f) { f.Combo1.setListIndex(1); }},
      {"scroll bar", [](Inputs& f) { f.V2.step(1); }, [](Inputs& f) { f.V2.setMax(3); }},
      {"option button", [](Inputs& f) { f.Option2.click(); },
       [](Inputs& f) { f.Option2.setValue(true); }},
  };
  auto failing = [] { raise(Err::FileNotFound); };
  for (const EventSource& source : sources) {
    SCOPED_TRACE(source.what);
    for (bool byUser : {true, false}) {
      support::Harness harness;
      TestProgram program;
      Inputs& inputs = program.form<Inputs>();
      inputs.Show();
      inputs.Text1.onChange = inputs.Check1.onClick = inputs.List1.onClick = inputs.Combo1.onClick =
          inputs.V2.onChange = inputs.Option2.onClick = failing;
      if (byUser) {
        harness.prompter.answer(MsgResult::OK);
        EXPECT_NO_THROW(source.byUser(inputs));
        EXPECT_EQ(harness.prompter.messages(),
                  QStringList{errorReport(RuntimeError(Err::FileNotFound))});
        EXPECT_TRUE(harness.exit.ended);
      } else {
        EXPECT_THROW(source.byCode(inputs), RuntimeError);
        EXPECT_TRUE(harness.prompter.shown().empty());
        EXPECT_FALSE(harness.exit.ended);
      }
    }
  }
}

class UserChange : public FormsTest {
 protected:
  Inputs& inputs = form<Inputs>();
};

TEST_F(UserChange, TypingFiresChangePerKeystroke) {
  inputs.Show();
  inputs.Text1.setText("");
  log().clear();
  inputs.Text1.type("ab");
  EXPECT_EQ(log(), QStringList({"Text1 change a", "Text1 change ab"}));
}

TEST_F(UserChange, UserClicksAndPicksRunTheirHandlers) {
  inputs.Show();
  log().clear();
  inputs.Check1.click();
  inputs.List1.choose(0);
  inputs.Combo1.choose(2);
  inputs.Combo1.choose(2);
  inputs.V2.step(-1);
  EXPECT_EQ(log(), QStringList({"Check1 click 1", "List1 click first", "Combo1 click third",
                                "Combo1 click third", "V2 change 6", "V2 change 6 done"}));
}

class ListFocus : public FormsTest {};

// The keyboard's focus arriving in a list with nothing selected selects nothing.
TEST_F(ListFocus, FocusOnAListWithoutASelectionPicksNothing) {
  Inputs& inputs = form<Inputs>();
  program.dispatch([&] { inputs.Show(); });
  inputs.Text1.SetFocus();
  log().clear();
  inputs.List1.SetFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(inputs.List1.ListIndex(), -1);
  EXPECT_TRUE(log().isEmpty()) << log().join(", ").toStdString();

  auto* list = static_cast<QListWidget*>(inputs.List1.widget());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(log(), (QStringList{"List1 click first", "List1 click second"}));
  EXPECT_EQ(inputs.List1.ListIndex(), 1);
}

}  // namespace
}  // namespace rt
