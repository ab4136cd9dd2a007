#include <QTest>

#include "forms_fixture.h"
#include "platform/forms/keys.h"

namespace rt {
namespace {

// Notes the key codes it is given; its box takes the keyboard.
class KeyForm : public TestForm {
 public:
  KeyForm(TestProgram& program, bool preview)
      : TestForm(program, "KeyForm", {.client = {0, 0, 4800, 3600}, .keyPreview = preview}),
        Text1(*this, "Text1", {.rect = {120, 120, 2000, 315}}),
        OK(*this, "OK", {.rect = {120, 600, 1200, 375}}, {.caption = "OK", .isDefault = true}),
        Cancel(*this, "Cancel", {.rect = {1500, 600, 1200, 375}},
               {.caption = "Cancel", .isCancel = true}) {
    OK.onClick = [this] { note("OK"); };
    Cancel.onClick = [this] { note("Cancel"); };
  }
  TextBox Text1;
  CommandButton OK;
  CommandButton Cancel;

 protected:
  void Form_KeyDown(int keyCode, int shift) override {
    note(QString("key %1 %2").arg(keyCode).arg(shift));
  }
};

class PreviewForm : public KeyForm {
 public:
  explicit PreviewForm(TestProgram& program) : KeyForm(program, true) {}
};
class PlainForm : public KeyForm {
 public:
  explicit PlainForm(TestProgram& program) : KeyForm(program, false) {}
};

class FormInput : public FormsTest {
 protected:
  template <class F>
  F& shown() {
    program.dispatch([this] { form<F>().Show(); });
    return form<F>();
  }
};

TEST_F(FormInput, KeyPreviewSeesTheKeysOfTheFocusedControlOnce) {
  PreviewForm& f = shown<PreviewForm>();
  QWidget* box = f.Text1.widget();
  ASSERT_EQ(f.window()->focusWidget(), box);
  QTest::keyClick(box, Qt::Key_Shift);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_B);
  QTest::keyClick(box, Qt::Key_F1);
  // Pressing Shift holds Shift itself, as on the original platform.
  EXPECT_EQ(log(), (QStringList{"key 16 1", "key 17 2", "key 65 2", "key 66 0", "key 112 0"}));
  EXPECT_EQ(f.Text1.Text(), "b") << "the control still gets its keys";
}

TEST_F(FormInput, WithoutPreviewOnlyKeysNoControlTookReachTheWindow) {
  PlainForm& f = shown<PlainForm>();
  QTest::keyClick(f.Text1.widget(), Qt::Key_A);
  QTest::keyClick(f.Text1.widget(), Qt::Key_F1);
  EXPECT_EQ(log(), (QStringList{"key 112 0"}));
}

TEST_F(FormInput, ReturnAndEscapePressTheDefaultAndCancelButtons) {
  PlainForm& f = shown<PlainForm>();
  QTest::keyClick(f.Text1.widget(), Qt::Key_Return);
  QTest::keyClick(f.Text1.widget(), Qt::Key_Escape);
  f.OK.setEnabled(false);
  QTest::keyClick(f.Text1.widget(), Qt::Key_Return);
  EXPECT_EQ(log(), (QStringList{"key 13 0", "OK", "key 27 0", "Cancel", "key 13 0"}));
}

TEST_F(FormInput, ADisabledWindowTakesNoKeysAndRefusesItsCloseBox) {
  PreviewForm& f = shown<PreviewForm>();
  f.setEnabled(false);
  QTest::keyClick(f.window(), Qt::Key_Shift);
  f.window()->close();
  EXPECT_TRUE(f.isLoaded());
  EXPECT_TRUE(log().isEmpty());
  f.setEnabled(true);
  f.window()->close();
  EXPECT_FALSE(f.isLoaded());
}

TEST_F(FormInput, APasswordCharacterMasksTheBoxWithoutChangingItsText) {
  PlainForm& f = shown<PlainForm>();
  f.Text1.type("k7");
  f.Text1.setPasswordChar(u'*');
  EXPECT_EQ(f.Text1.Text(), "k7");
  EXPECT_EQ(f.Text1.PasswordChar(), u'*');
  f.Unload();
  EXPECT_TRUE(f.Text1.PasswordChar().isNull()) << "a new load starts from the design";
}

TEST(KeyCodes, FollowTheRuntimesNumbering) {
  const struct {
    int qt, code;
  } cases[] = {{Qt::Key_Shift, 16},  {Qt::Key_Control, 17}, {Qt::Key_A, 65},
               {Qt::Key_Z, 90},      {Qt::Key_0, 48},       {Qt::Key_F12, 123},
               {Qt::Key_Insert, 45}, {Qt::Key_Return, 13},  {Qt::Key_Escape, 27},
               {Qt::Key_Left, 37},   {Qt::Key_Eacute, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.qt);
    EXPECT_EQ(keyCodeOf(c.qt), c.code);
  }
}

}  // namespace
}  // namespace rt
