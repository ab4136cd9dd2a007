#include "platform/forms/qt_prompter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "platform/forms/text_direction.h"
#include "tests/platform/forms_fixture.h"

namespace rt {
namespace {

// Acts on the dialog as soon as its own event loop runs.
template <class Dialog>
void whenOpen(std::function<void(Dialog&)> act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no dialog is open";
    act(*dialog);
  });
}

TEST(QtPrompter, AMessageBoxShowsTheButtonsIconAndTextAskedForAndReturnsThePressedButton) {
  struct Case {
    MsgButtons buttons;
    MsgIcon icon;
    QMessageBox::StandardButtons shown;
    QMessageBox::Icon shownIcon;
    QMessageBox::StandardButton pressed;
    MsgResult result;
  } cases[] = {
      {MsgButtons::OK, MsgIcon::Critical, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok,
       MsgResult::OK},
      {MsgButtons::OKCancel, MsgIcon::Exclamation, QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Warning, QMessageBox::Cancel, MsgResult::Cancel},
      {MsgButtons::OKCancel, MsgIcon::Information, QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Information, QMessageBox::Ok, MsgResult::OK},
      {MsgButtons::YesNo, MsgIcon::Question, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::Question, QMessageBox::Yes, MsgResult::Yes},
      {MsgButtons::YesNo, MsgIcon::None, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon,
       QMessageBox::No, MsgResult::No},
  };
  QtPrompter prompter;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.buttons) * 10 + int(c.icon));
    whenOpen<QMessageBox>([&](QMessageBox& box) {
      EXPECT_EQ(box.standardButtons(), c.shown);
      EXPECT_EQ(box.icon(), c.shownIcon);
      EXPECT_EQ(box.windowTitle(), "Title");
      EXPECT_EQ(undirected(box.text()), "first line\nשורה שנייה");
      EXPECT_EQ(box.layoutDirection(), Qt::LeftToRight);
      box.button(c.pressed)->click();
    });
    EXPECT_EQ(prompter.message({"first line\nשורה שנייה", "Title", c.buttons, c.icon}), c.result);
  }
}

TEST(QtPrompter, AnInputBoxGivesTheTypedTextOrNothingWhenCancelled) {
  QtPrompter prompter;
  whenOpen<QInputDialog>([](QInputDialog& dialog) {
    EXPECT_EQ(dialog.textValue(), "default");
    dialog.setTextValue("typed");
    dialog.accept();
  });
  EXPECT_EQ(prompter.input({"Name?", "Title", "default"}), std::optional<QString>("typed"));
  whenOpen<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(prompter.input({"Name?", "Title", "default"}), std::nullopt);
}

class Under : public TestForm {
 public:
  explicit Under(TestProgram& program) : TestForm(program, "Under") {}
};

class QtPrompterOverWindows : public FormsTest {};

// The window under a box may unload while the box is open, by a timer of its own or
// of another window: the box stays open and its answer still comes back.
TEST_F(QtPrompterOverWindows, ABoxOutlivesTheUnloadOfTheWindowUnderIt) {
  struct Case {
    const char* what;
    std::function<bool(QtPrompter&)> ask;
    std::function<void(QDialog&)> answer;
  } cases[] = {
      {"message box",
       [](QtPrompter& p) {
         return p.message({"Go on?", "Title", MsgButtons::YesNo}) == MsgResult::Yes;
       },
       [](QDialog& box) { static_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click(); }},
      {"input box",
       [](QtPrompter& p) {
         return p.input({"Name?", "Title", ""}) == std::optional<QString>("Dana");
       },
       [](QDialog& box) {
         static_cast<QInputDialog&>(box).setTextValue("Dana");
         box.accept();
       }},
  };
  QtPrompter prompter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Under& under = form<Under>();
    under.Show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), under.window());
    QTimer::singleShot(0, [&] {
      QPointer<QDialog> box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_FALSE(box.isNull()) << "no box is open";
      under.Unload();
      deleteUnloaded();
      ASSERT_FALSE(box.isNull()) << "the box went with its window";
      EXPECT_TRUE(box->isVisible());
      c.answer(*box);
    });
    EXPECT_TRUE(c.ask(prompter));
  }
}

}  // namespace
}  // namespace rt
