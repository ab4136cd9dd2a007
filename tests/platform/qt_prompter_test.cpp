#include "platform/forms/qt_prompter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/forms/menu.h"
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

  MenuItem mnuPopup{*this, "mnuPopup", {.caption = "Popup", .visible = false}};
  MenuItem mnuFirst{*this, "mnuFirst", {.caption = "First", .parent = &mnuPopup}};
};

class QtPrompterOverWindows : public FormsTest {};

// The window under a box, a picker or a popup menu may unload while it is open, by a
// timer of its own or of another window: it stays open and its answer still comes back.
TEST_F(QtPrompterOverWindows, ABoxOutlivesTheUnloadOfTheWindowUnderIt) {
  QTemporaryDir folder;
  const QString picked = folder.filePath("song.wav");
  QFile(picked).open(QIODevice::WriteOnly);
  struct Case {
    const char* what;
    std::function<bool(QtPrompter&, Under&)> ask;
    std::function<void(QWidget&)> answer;
  } cases[] = {
      {"message box",
       [](QtPrompter& p, Under&) {
         return p.message({"Go on?", "Title", MsgButtons::YesNo}) == MsgResult::Yes;
       },
       [](QWidget& box) { static_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click(); }},
      {"input box",
       [](QtPrompter& p, Under&) {
         return p.input({"Name?", "Title", ""}) == std::optional<QString>("Dana");
       },
       [](QWidget& box) {
         static_cast<QInputDialog&>(box).setTextValue("Dana");
         static_cast<QDialog&>(box).accept();
       }},
      {"file picker",
       [&](QtPrompter& p, Under&) {
         return p.openFile({"Sound", "", "*.*"}) == std::optional<QString>(picked);
       },
       [&](QWidget& box) {
         static_cast<QFileDialog&>(box).selectFile(picked);
         static_cast<QDialog&>(box).accept();
       }},
      {"popup menu",
       [](QtPrompter& p, Under& under) {
         return p.popup(under, under.mnuPopup) == &under.mnuFirst;
       },
       [](QWidget& menu) {
         QTest::keyClick(&menu, Qt::Key_Down);
         QTest::keyClick(&menu, Qt::Key_Return);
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
      QPointer<QWidget> box = QApplication::activePopupWidget();
      if (!box) box = QApplication::activeModalWidget();
      ASSERT_FALSE(box.isNull()) << "nothing is open";
      under.Unload();
      deleteUnloaded();
      ASSERT_FALSE(box.isNull()) << "it went with its window";
      EXPECT_TRUE(box->isVisible());
      c.answer(*box);
    });
    EXPECT_TRUE(c.ask(prompter, under));
  }
}

}  // namespace
}  // namespace rt
