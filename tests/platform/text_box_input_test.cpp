#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QTest>

#include "tests/platform/forms_fixture.h"

namespace rt {
namespace {

// A box that keeps digits only, whatever way text comes in, and one that turns
// a typed "a" into "b".
class Entry : public TestForm {
 public:
  explicit Entry(TestProgram& program) : TestForm(program, "Entry") {
    Digits.onKeyPress = [this](int& keyAscii) {
      note(QStringLiteral("key %1").arg(keyAscii));
      if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
    };
    Digits.pasteFilter = [](const QString& text) {
      QString kept;
      for (QChar c : text)
        if (c.isDigit()) kept += c;
      return kept;
    };
    Digits.onChange = [this] { note("change " + Digits.Text()); };
    Digits.onDblClick = [this] { note("double-click"); };
    Digits.onLostFocus = [this] { note("lost focus"); };
    Swap.onKeyPress = [](int& keyAscii) {
      if (keyAscii == 'a') keyAscii = 'b';
    };
  }
  TextBox Digits{*this, "Digits", {.rect = {0, 0, 1500, 300}}};
  TextBox Swap{*this, "Swap", {.rect = {0, 450, 1500, 300}}};
  TextBox Plain{*this, "Plain", {.rect = {0, 900, 1500, 300}}};
  TextBox Shown{*this, "Shown", {.rect = {0, 1350, 1500, 300}}, {.takesFocus = false}};
};

class TextBoxInput : public FormsTest {
 protected:
  TextBoxInput() { entry.Show(); }
  QWidget* editor(TextBox& box) { return box.widget(); }
  Entry& entry = form<Entry>();
};

TEST_F(TextBoxInput, KeyPressSeesTypedCharactersAndDiscardsWhatItZeroes) {
  entry.Digits.type("1a2");
  EXPECT_EQ(entry.Digits.Text(), "12");
  EXPECT_EQ(log(), QStringList({"key 49", "change 1", "key 97", "key 50", "change 12"}));
}

TEST_F(TextBoxInput, BackspaceAndEnterAreKeyPressesDeleteIsNot) {
  entry.Digits.setText("123");
  log().clear();
  QWidget* box = editor(entry.Digits);
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(entry.Digits.Text(), "123");
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(entry.Digits.Text(), "23");
  EXPECT_EQ(log(), QStringList({"key 8", "key 13", "change 23"}));
}

TEST_F(TextBoxInput, AChangedKeyCodeTypesThatCharacterInstead) {
  QTest::keyClicks(editor(entry.Swap), "cab");
  EXPECT_EQ(entry.Swap.Text(), "cbb");
  entry.Swap.type("a");
  EXPECT_EQ(entry.Swap.Text(), "cbbb");
}

TEST_F(TextBoxInput, PastedTextPassesTheFilterAndBoxesWithoutOneTakeItWhole) {
  entry.Digits.paste("-5a0");
  EXPECT_EQ(entry.Digits.Text(), "50");
  entry.Plain.paste("-5a0");
  EXPECT_EQ(entry.Plain.Text(), "-5a0");
}

TEST_F(TextBoxInput, ShortcutPasteGoesThroughTheFilterToo) {
  QApplication::clipboard()->setText("x7-y8");
  QTest::keyClick(editor(entry.Digits), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(entry.Digits.Text(), "78");
}

TEST_F(TextBoxInput, DoubleClickRunsItsHandler) {
  QTest::mouseDClick(static_cast<QAbstractScrollArea*>(editor(entry.Digits))->viewport(),
                     Qt::LeftButton);
  entry.Digits.doubleClick();
  EXPECT_EQ(log().count("double-click"), 2);
}

TEST_F(TextBoxInput, LosingTheFocusToAControlRunsItsHandlerAnotherWindowTakingItDoesNot) {
  QWidget* box = editor(entry.Digits);
  QFocusEvent toWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(box, &toWindow);
  QFocusEvent toPopup(QEvent::FocusOut, Qt::PopupFocusReason);
  QCoreApplication::sendEvent(box, &toPopup);
  EXPECT_TRUE(log().isEmpty());
  QFocusEvent toControl(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(box, &toControl);
  EXPECT_EQ(log(), QStringList({"lost focus"}));
}

TEST_F(TextBoxInput, ABoxThatTakesNoFocusIsLeftOutOfTheTabOrder) {
  EXPECT_EQ(editor(entry.Shown)->focusPolicy(), Qt::NoFocus);
  EXPECT_NE(editor(entry.Plain)->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace rt
