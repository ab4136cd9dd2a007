#include <QMenuBar>

#include "platform/forms/text_direction.h"
#include "tests/main/main_menu_fixture.h"

namespace doralune {
namespace {

// One line per item: its depth in dots, its name and caption, and any state that
// differs from enabled, visible and unchecked.
void describe(rt::MenuItem& item, int depth, QStringList& lines) {
  QString line = QString(depth, u'.') + item.name() + " " + item.Caption();
  if (item.Checked()) line += " [checked]";
  if (!item.Enabled()) line += " [disabled]";
  if (!item.Visible()) line += " [hidden]";
  lines << line;
  for (rt::MenuItem* child : item.items()) describe(*child, depth + 1, lines);
}

const QStringList kDesign = {
    "File &קובץ",
    ".closing סגירת דורלון...",
    ".line1 -",
    ".Exi יציאה",
    "Softwares &תוכנות",
    ".ShaonM שעון מעורר",
    ".Shaon שעון שניות",
    ".Nitrool מראה הזמן",
    ".ShoutDown מנהל הכיבוי",
    ".Messs מנהל ההודעות",
    ".line2 -",
    ".Ques שאלות",
    "..Rq קרא שאלות",
    "..Wq כתוב שאלות",
    ".line3 -",
    ".Email321 דואר אלקטרוני",
    "..SRM שלח/קבל דואר",
    ".line4 -",
    ".downloads &הורדה",
    "..StartContinue &התחל להוריד",
    "..contDown המשך להוריד [disabled]",
    ".line5 -",
    ".Games משחקים",
    "..Menu1 תפריט",
    "..line6 -",
    "..Xo איקס מיקס דריקס",
    "..Stackle בריקולה",
    "..Poker1 פוקר",
    "..Td טאפדש",
    "..Soli סוליטייר",
    "..line7 -",
    "..DFn Doralune VazIra!",
    "Tools &כלים",
    ".Tips הצג טיפים [checked]",
    ".report דוחות מערכת...",
    ".RTL מימין לשמאל [checked]",
    ".ShowInT הראה בשורת המשימות [checked]",
    ".line8 -",
    ".Hide הסתר מסך",
    "Install &התקנה",
    ".update עדכון מדיסקט...",
    ".Prograss עדכון מתקדם...",
    ".line9 -",
    ".Bugs מפקח באגים...",
    "WinDow &חלון",
    ".mInI מזער",
    ".mAx הגדל [disabled]",
    ".Shahzer שחזר",
    ".Moves הזז",
    ".Changes שנה גודל [disabled]",
    "Help123 &עזרה",
    ".Homepage דף הבית",
    ".Cone צור קשר",
    ".line10 -",
    ".UpdatesM עדכונים מקוונים",
    ".BugsIvhoon אבחון באגים",
    ".line11 -",
    ".Aboute Doralune אודות",
    "PopUp1 PopUp1 [hidden]",
    ".Homepage1 דף הבית",
    ".line12 -",
    ".showtips הצג טיפים [checked]",
    ".rightleft מימין לשמאל [checked]",
    ".updatemit עדכון מתקדם",
    ".about1 אודות",
    ".line13 -",
    ".Exit1 יציאה",
};

// Switches that are on leave the check marks as designed.
TEST_F(MainMenuTest, TheMenusAreAsDesigned) {
  put("tip.sys", menu::number(1));
  put("rtl.inf", menu::number(1));
  QStringList lines;
  program.dispatch([&] {
    for (rt::Control* control : menu().controls())
      if (auto* item = dynamic_cast<rt::MenuItem*>(control); item && !item->parentItem())
        describe(*item, 0, lines);
  });
  EXPECT_EQ(lines, kDesign);
}

TEST_F(MainMenuTest, TheBarShowsSixMenusAndNotThePopup) {
  startAndOpen();
  QStringList bar;
  for (QAction* action : menu().window()->menuBar()->actions())
    bar << rt::undirected(action->text());
  EXPECT_EQ(bar, (QStringList{"&קובץ", "&תוכנות", "&כלים", "&התקנה", "&חלון", "&עזרה"}));
}

// The name of the control whose widget this is, or "".
QString controlOf(Form2& window, QWidget* widget) {
  for (rt::Control* control : window.controls())
    if (auto* visual = dynamic_cast<rt::VisualControl*>(control);
        visual && visual->widget() == widget)
      return visual->name();
  return {};
}

TEST_F(MainMenuTest, TheKeyboardGoesThroughThePanelInItsOrder) {
  startAndOpen();
  QWidget* first = menu().window()->focusWidget();
  ASSERT_EQ(first, menu().scheduler.Li.widget());
  QStringList order;
  QWidget* widget = first;
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(menu().window())) {
      QString name = controlOf(menu(), widget);
      if (!name.isEmpty()) order << name;
    }
    widget = widget->nextInFocusChain();
  } while (widget != first);
  const QStringList boxes = {"Li",     "Text1",   "Text11",   "Text111",   "Text1111",  "Text2",
                             "Text22", "Text222", "Text2222", "Text22222", "Text222222"};
  EXPECT_EQ(order.mid(0, boxes.size()), boxes);
  EXPECT_EQ(order.mid(order.indexOf("Ch1"), 4), (QStringList{"Ch1", "C1", "Text3", "Command1"}));
}

}  // namespace
}  // namespace doralune
