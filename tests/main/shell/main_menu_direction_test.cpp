#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "platform/forms/text_direction.h"
#include "tests/main/main_menu_fixture.h"

namespace doralune {
namespace {

// The box around the dark pixels of an image.
QRect inkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

// The height of the ink in the run of inked columns at the far `end` of a row: the
// dots of "..." stand low and short, letters tall.
int endRunHeight(const QImage& row, const QRect& ink, Qt::LayoutDirection end) {
  const int step = end == Qt::LeftToRight ? -1 : 1;
  int x = end == Qt::LeftToRight ? ink.right() : ink.left();
  QRect run;
  for (int blank = 0; blank < 2 && x >= ink.left() && x <= ink.right(); x += step) {
    QRect column = inkBox(row.copy(x, 0, 1, row.height())).translated(x, 0);
    blank = column.isEmpty() ? blank + 1 : 0;
    run |= column;
  }
  return run.height();
}

// What is wrong with the way a drop-down lays out its rows, judged by what it draws:
// in the given direction the texts start at one edge, marks stand before them and
// submenu arrows at the far end, and a "..." ends the text.
QString layoutFault(QMenu* menu, Qt::LayoutDirection direction) {
  if (menu->layoutDirection() != direction) return menu->title() + ": the other direction";
  menu->adjustSize();
  const QImage image = menu->grab().toImage();
  const bool rightToLeft = direction == Qt::RightToLeft;
  auto start = [&](const QRect& ink) { return rightToLeft ? ink.right() : ink.left(); };
  std::optional<int> textStart;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    const QString caption = rt::undirected(action->text());
    const QImage row = image.copy(menu->actionGeometry(action));
    const QRect ink = inkBox(row);
    if (ink.isEmpty()) return caption + ": nothing drawn";
    if (action->isChecked()) continue;  // judged against the texts below
    if (!textStart) textStart = start(ink);
    if (std::abs(start(ink) - *textStart) > 2) return caption + ": not aligned with the others";
    if (action->menu()) {
      const bool arrowAtEnd =
          rightToLeft ? ink.left() < row.width() / 4 : ink.right() > row.width() * 3 / 4;
      if (!arrowAtEnd) return caption + ": the arrow is not at the far end";
    }
    if (caption.endsWith("...") && !action->menu() &&
        endRunHeight(row, ink, direction) > ink.height() / 3)
      return caption + ": the dots do not end the text";
  }
  for (QAction* action : menu->actions()) {
    if (!action->isChecked()) continue;
    const int markStart = start(inkBox(image.copy(menu->actionGeometry(action))));
    const bool beforeTexts = rightToLeft ? markStart > *textStart : markStart < *textStart;
    if (!beforeTexts) return rt::undirected(action->text()) + ": the mark is not before the text";
  }
  return {};
}

QMenu* dropDown(Form2& window, int index) {
  return window.window()->menuBar()->actions().at(index)->menu();
}

QMenu* submenuOf(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions())
    if (rt::undirected(action->text()) == caption) return action->menu();
  return nullptr;
}

class MainMenuDirection : public MainMenuTest,
                          public ::testing::WithParamInterface<Qt::LayoutDirection> {
 protected:
  MainMenuDirection() {
    put("tip.sys", menu::number(1));
    put("rtl.inf", menu::number(GetParam() == Qt::RightToLeft ? 1 : 2));
    startAndOpen();
  }
};

TEST_P(MainMenuDirection, EveryMenuOfTheWindowLaysItsRowsOutInTheWindowsDirection) {
  const Qt::LayoutDirection direction = GetParam();
  QMenu* file = dropDown(menu(), 0);
  QMenu* softwares = dropDown(menu(), 1);
  QMenu* tools = dropDown(menu(), 2);
  EXPECT_EQ(layoutFault(file, direction), "");
  EXPECT_EQ(layoutFault(softwares, direction), "");
  EXPECT_EQ(layoutFault(submenuOf(softwares, "משחקים"), direction), "");
  EXPECT_EQ(layoutFault(tools, direction), "");
  EXPECT_EQ(layoutFault(dropDown(menu(), 5), direction), "");

  QMenu popup;
  std::vector<std::pair<QAction*, rt::MenuItem*>> actions;
  menu().PopUp1.populate(&popup, actions);
  EXPECT_EQ(layoutFault(&popup, direction), "");
}

TEST_P(MainMenuDirection, TheActionBoxesEntriesStartAtTheWindowsSide) {
  auto* combo = static_cast<QComboBox*>(menu().scheduler.C1.widget());
  combo->showPopup();
  QCoreApplication::processEvents();
  QAbstractItemView* view = combo->view();
  const QImage image = view->viewport()->grab().toImage();
  QList<int> starts;
  for (int row = 0; row < combo->count(); ++row) {
    const QRect item = view->visualRect(combo->model()->index(row, 0));
    const QRect place(0, item.y(), image.width(), item.height());
    const QRect ink = inkBox(image.copy(place));
    ASSERT_FALSE(ink.isEmpty()) << row;
    const int fromStart =
        GetParam() == Qt::RightToLeft ? place.width() - 1 - ink.right() : ink.left();
    const int fromEnd =
        GetParam() == Qt::RightToLeft ? ink.left() : place.width() - 1 - ink.right();
    EXPECT_LT(fromStart, fromEnd) << row;
    starts << fromStart;
  }
  combo->hidePopup();
  const auto [first, last] = std::minmax_element(starts.begin(), starts.end());
  EXPECT_LE(*last - *first, 1) << "the entries are not aligned";
}

// The widths of the words of a drawn line, in their order on the screen: inked columns
// with gaps of less than four blank columns between them make one word.
std::vector<int> wordWidths(const QImage& image) {
  std::vector<int> words;
  int wordStart = -1, lastInked = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (inkBox(image.copy(x, 0, 1, image.height())).isEmpty()) continue;
    if (wordStart < 0 || x - lastInked > 4) {
      if (wordStart >= 0) words.push_back(lastInked - wordStart + 1);
      wordStart = x;
    }
    lastInked = x;
  }
  if (wordStart >= 0) words.push_back(lastInked - wordStart + 1);
  return words;
}

// Two drawings of one text show its words in the same order, give or take the
// placement of a glyph on a pixel.
bool drawnAlike(const QImage& a, const QImage& b) {
  const std::vector<int> first = wordWidths(a), second = wordWidths(b);
  if (first.size() < 2 || first.size() != second.size()) return false;
  for (size_t i = 0; i < first.size(); ++i)
    if (std::abs(first[i] - second[i]) > 2) return false;
  return true;
}

// What a panel or a box draws inside its frame.
QImage contents(QFrame* frame) {
  return frame->grab(frame->contentsRect()).toImage();
}

// Where the ink of a drawing stands: at its left or its right.
Qt::LayoutDirection inkSide(const QImage& image) {
  return inkBox(image).center().x() < image.width() / 2 ? Qt::LeftToRight : Qt::RightToLeft;
}

class MainMenuTexts : public MainMenuTest {
 protected:
  MainMenuTexts() {
    harness.time.setNow(QDateTime(QDate(2026, 12, 27), QTime(9, 30)));
    put("rtl.inf", menu::number(1));
    startAndOpen();
  }
  // The user flips the window's layout.
  void flipLayout() { choose("RTL"); }
};

TEST_F(MainMenuTexts, TheDatePanelReadsInTheSameOrderInEitherLayout) {
  harness.advance(500 + support::kSystemTickMs);
  ASSERT_EQ(menu().Sb1.Panels(4).Text(),
            QLocale::system().toString(QDate(2026, 12, 27), QLocale::ShortFormat));
  auto* panel = menu().Sb1.widget()->findChild<QFrame*>("panel4");
  ASSERT_TRUE(panel);
  const QImage rightToLeft = contents(panel);
  EXPECT_EQ(inkSide(rightToLeft), Qt::RightToLeft);
  flipLayout();
  EXPECT_TRUE(drawnAlike(rightToLeft, contents(panel)));
  EXPECT_EQ(inkSide(contents(panel)), Qt::LeftToRight);
}

TEST_F(MainMenuTexts, APathInABoxKeepsItsOrderInEitherLayout) {
  menu().scheduler.Text3.setText("/tmp/my sounds/ring.wav");
  auto* box = static_cast<QFrame*>(menu().scheduler.Text3.widget());
  box->clearFocus();  // no caret in the picture
  const QImage rightToLeft = contents(box);
  EXPECT_EQ(inkSide(rightToLeft), Qt::RightToLeft);
  flipLayout();
  EXPECT_TRUE(drawnAlike(rightToLeft, contents(box)));
  EXPECT_EQ(inkSide(contents(box)), Qt::LeftToRight);
}

INSTANTIATE_TEST_SUITE_P(, MainMenuDirection, ::testing::Values(Qt::RightToLeft, Qt::LeftToRight),
                         [](const auto& info) {
                           return info.param == Qt::RightToLeft ? "RightToLeft" : "LeftToRight";
                         });

}  // namespace
}  // namespace doralune
