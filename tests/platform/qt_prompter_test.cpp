#include "platform/forms/qt_prompter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/forms/menu.h"
#include "platform/forms/qt_translations.h"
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

// The texts of a box's buttons as the user reads them, without their mnemonics.
QStringList buttonTexts(std::initializer_list<QAbstractButton*> buttons) {
  QStringList texts;
  for (QAbstractButton* button : buttons) texts << button->text().remove(u'&');
  return texts;
}

class QtPrompterLanguage : public ::testing::Test {
 protected:
  ~QtPrompterLanguage() override { translateQtDialogs(QLocale(QLocale::English)); }
  QtPrompter prompter;
};

TEST_F(QtPrompterLanguage, StandardButtonsSpeakTheDesktopsLanguageAndHebrewWhereItNamesNone) {
  struct Case {
    const char* locale;  // as LC_ALL, LC_MESSAGES or LANG name it
    QStringList okCancelYesNo;
  } cases[] = {
      {"C.UTF-8", {"אישור", "ביטול", "כן", "לא"}},
      {"POSIX", {"אישור", "ביטול", "כן", "לא"}},
      {"", {"אישור", "ביטול", "כן", "לא"}},
      {"he_IL.UTF-8", {"אישור", "ביטול", "כן", "לא"}},
      {"fr_FR.UTF-8", {"OK", "Annuler", "Oui", "Non"}},
      {"de_DE.UTF-8", {"OK", "Abbrechen", "Ja", "Nein"}},
      {"en_US.UTF-8", {"OK", "Cancel", "Yes", "No"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    translateQtDialogs(QLocale(QString::fromLatin1(c.locale)));
    QStringList shown;
    for (MsgButtons buttons : {MsgButtons::OKCancel, MsgButtons::YesNo}) {
      whenOpen<QMessageBox>([&](QMessageBox& box) {
        for (QMessageBox::StandardButton button :
             {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No})
          if (box.button(button)) shown << buttonTexts({box.button(button)});
        box.reject();
      });
      prompter.message({"?", "Title", buttons});
    }
    EXPECT_EQ(shown, c.okCancelYesNo);

    // The input box and the file picker speak it too, and keep their direction.
    whenOpen<QInputDialog>([&](QInputDialog& dialog) {
      auto* buttons = dialog.findChild<QDialogButtonBox*>();
      EXPECT_EQ(buttonTexts({buttons->button(QDialogButtonBox::Ok),
                             buttons->button(QDialogButtonBox::Cancel)}),
                c.okCancelYesNo.mid(0, 2));
      EXPECT_EQ(dialog.layoutDirection(), Qt::LeftToRight);
      dialog.reject();
    });
    prompter.input({"Name?", "Title"});
    whenOpen<QFileDialog>([&](QFileDialog& dialog) {
      auto* buttons = dialog.findChild<QDialogButtonBox*>();
      EXPECT_EQ(buttonTexts({buttons->button(QDialogButtonBox::Cancel)}),
                c.okCancelYesNo.mid(1, 1));
      dialog.reject();
    });
    prompter.openFile({"Title"});
  }
}

TEST(QtPrompter, ABoxIsAtLeastAsWideAsItsWholeTitle) {
  // The desktop's bold title font, and beside the title its icon and three buttons of 24
  // pixels, whatever font the program draws its windows in.
  QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  titleFont.setBold(true);
  const QFont programFont = QApplication::font();
  QApplication::setFont(QFont(programFont.family(), 6));
  QtPrompter prompter;
  for (const char* title : {"Computer closing offed", "Test Program", "מתכונן לסגירת המחשב..."}) {
    SCOPED_TRACE(title);
    whenOpen<QMessageBox>([&](QMessageBox& box) {
      EXPECT_GE(box.width(), QFontMetrics(titleFont).horizontalAdvance(title) + 4 * 24);
      box.accept();
    });
    prompter.message({"19/23", title});
    whenOpen<QMessageBox>([&](QMessageBox& box) {
      EXPECT_GE(box.width(), QFontMetrics(titleFont).horizontalAdvance(title) + 4 * 24);
      box.accept();
    });
    prompter.message({"Computer closing is Off", title, MsgButtons::OK, MsgIcon::Critical});
  }
  QApplication::setFont(programFont);
}

TEST(QtPrompter, ARightToLeftBoxAlignsItsTextRightAlsoOneWithoutHebrew) {
  QtPrompter prompter;
  for (const char* text : {"GoodChoice", "אתה מנותק מהמערכת"}) {
    SCOPED_TRACE(text);
    whenOpen<QMessageBox>([&](QMessageBox& box) {
      auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      const QImage image = label->grab(label->contentsRect()).toImage();
      QRect ink;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
      EXPECT_GT(ink.left(), image.width() - 1 - ink.right()) << "the text stands left";
      box.accept();
    });
    prompter.message({.text = text, .title = "A title wider than the text", .rightToLeft = true});
  }
}

}  // namespace
}  // namespace rt
