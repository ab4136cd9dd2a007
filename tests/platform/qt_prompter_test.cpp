#include "platform/forms/qt_prompter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "platform/forms/text_direction.h"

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

}  // namespace
}  // namespace rt
