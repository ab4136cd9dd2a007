#include "main/games/games_menu.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "games_fixture.h"
#include "main/shell/about_window.h"
#include "main/shell/main_menu.h"

namespace doralune {
namespace {

class GamesMenu : public GamesTest {
 public:
  Dialog21& menu() { return program.form<Dialog21>(); }
  QComboBox* combo() { return qobject_cast<QComboBox*>(menu().Combo1.widget()); }
  // The user types into the list's edit field, Hebrew included.
  void type(const QString& text) {
    for (QChar letter : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
      QApplication::sendEvent(combo()->lineEdit(), &press);
    }
  }
};

TEST_F(GamesMenu, OpensWithTheFiveGamesListedNoneChosenAndTheListFocused) {
  open<Dialog21>();
  QStringList entries;
  for (int i = 0; i < menu().Combo1.ListCount(); ++i) entries << menu().Combo1.List(i);
  EXPECT_EQ(entries, QStringList({"איקס עיגול", "Tapdash", "בריקולה", "פוקר", "סוליטייר"}));
  EXPECT_EQ(menu().Combo1.ListIndex(), -1);
  EXPECT_EQ(menu().Combo1.Text(), "Combo1");
  EXPECT_EQ(menu().window()->focusWidget(), combo());
  // Tab leads from the list to play, close and about.
  QList<QWidget*> tabOrder;
  for (QWidget* w = combo(); tabOrder.size() < 4; w = w->nextInFocusChain())
    if (!w->focusProxy() && (w->focusPolicy() & Qt::TabFocus)) tabOrder << w;
  EXPECT_EQ(tabOrder, QList<QWidget*>({combo(), menu().Command1.widget(), menu().Command2.widget(),
                                       menu().Command3.widget()}));
}

TEST_F(GamesMenu, PlayDoesNothingUnlessNoughtsAndCrossesIsChosen) {
  struct Case {
    const char* name;
    std::function<void(GamesMenu&)> choose;
  } cases[] = {
      {"nothing chosen", [](GamesMenu&) {}},
      {"Tapdash", [](GamesMenu& t) { t.menu().Combo1.choose(1); }},
      {"solitaire", [](GamesMenu& t) { t.menu().Combo1.choose(4); }},
      {"the game's name typed in",
       [](GamesMenu& t) {
         t.combo()->lineEdit()->clear();
         t.type("איקס עיגול");
         QTest::keyClick(t.combo()->lineEdit(), Qt::Key_Return);
       }},
      {"typed over a chosen entry",
       [](GamesMenu& t) {
         t.menu().Combo1.choose(0);
         QTest::keyClick(t.combo()->lineEdit(), Qt::Key_Backspace);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open<Dialog21>();
    c.choose(*this);
    menu().Command1.click();
    EXPECT_TRUE(isShown<Dialog21>());
    EXPECT_FALSE(program.form<Xo1>().isLoaded());
    EXPECT_EQ(combo()->count(), 5);
    program.dispatch([this] { menu().Unload(); });
  }
}

TEST_F(GamesMenu, PlayWithNoughtsAndCrossesOpensTheGameThenClosesTheMenu) {
  open<Form2>();
  open<Dialog21>();
  menu().Combo1.choose(0);
  harness.prompter.answerInput("Dana", [this] { EXPECT_TRUE(menu().isLoaded()); });
  harness.prompter.answerInput("Yoav");
  menu().Command1.click();
  EXPECT_TRUE(isShown<Xo1>());
  EXPECT_EQ(program.form<Xo1>().Label10.Caption(), "Dana");
  EXPECT_FALSE(menu().isLoaded());
  EXPECT_TRUE(isShown<Form2>());
}

TEST_F(GamesMenu, CloseUnloadsTheMenuAboutLeavesItOpen) {
  harness.root.put("C:\\doralune\\first", "\"Dana\"\r\n");
  harness.root.put("C:\\doralune\\last", "\"Levi\"\r\n");
  open<Dialog21>();
  menu().Command3.click();
  EXPECT_TRUE(isShown<frmAbout>());
  EXPECT_TRUE(isShown<Dialog21>());

  menu().Command2.click();
  EXPECT_FALSE(menu().isLoaded());
  EXPECT_TRUE(isShown<frmAbout>());
}

}  // namespace

}  // namespace doralune
