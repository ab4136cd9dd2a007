#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <ostream>

#include "tests/platform/forms_fixture.h"

namespace rt {
namespace {

const FontSpec kLargeFont{.family = "Arial", .points = 28};
const QString kHebrewAfterDashes = QStringLiteral("--------אבג");
const QString kLatinAfterDashes = QStringLiteral("--------ABC");

enum class Side { Left, Right, Unclear };

std::ostream& operator<<(std::ostream& out, Side side) {
  return out << (side == Side::Left ? "left" : side == Side::Right ? "right" : "unclear");
}

// The box around the dark pixels of rows firstRow to lastRow.
QRect inkBox(const QImage& image, int firstRow, int lastRow) {
  QRect box;
  for (int y = firstRow; y <= lastRow; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 96) box |= QRect(x, y, 1, 1);
  return box;
}

// On which side of the dashes the letters of a rendered "--------ABC" lie. Letters
// stand taller than dashes, so the top rows of the ink hold letters only.
Side lettersSide(QWidget* widget) {
  QImage image = widget->grab().toImage();
  QRect ink = inkBox(image, 0, image.height() - 1);
  if (ink.isEmpty()) return Side::Unclear;
  QRect letters = inkBox(image, ink.top(), ink.top() + ink.height() / 4);
  int dashesLeft = letters.left() - ink.left(), dashesRight = ink.right() - letters.right();
  if (std::max(dashesLeft, dashesRight) < letters.width() / 2) return Side::Unclear;
  return dashesLeft > dashesRight ? Side::Right : Side::Left;
}

class Directions : public TestForm {
 public:
  explicit Directions(TestProgram& program) : TestForm(program, "Directions") {}
  Label Label1{*this, "Label1", {.rect = {0, 0, 9000, 1200}}, {.look = {.font = kLargeFont}}};
  TextBox Text1{*this, "Text1", {.rect = {0, 1500, 9000, 1200}}, {.look = {.font = kLargeFont}}};
  ComboBox HebrewCombo{
      *this,
      "HebrewCombo",
      {.rect = {0, 3000, 9000, 1200}, .toolTip = kHebrewAfterDashes},
      {.look = {.font = kLargeFont}, .text = kHebrewAfterDashes, .editable = true}};
  ComboBox LatinCombo{*this,
                      "LatinCombo",
                      {.rect = {0, 4500, 9000, 1200}, .toolTip = kLatinAfterDashes},
                      {.look = {.font = kLargeFont}, .text = kLatinAfterDashes, .editable = true}};
};

class TextDirection : public FormsTest {
 protected:
  TextDirection() {
    directions.Show();
    directions.Text1.widget()->clearFocus();  // no caret in the picture
  }
  // Qt shows a tooltip in a plain label.
  static Side tooltipLettersSide(QWidget* widget) {
    QLabel tip(widget->toolTip());
    tip.setFont(makeFont(kLargeFont));
    tip.resize(600, 80);
    return lettersSide(&tip);
  }
  Directions& directions = form<Directions>();
};

TEST_F(TextDirection, TheProbeSeesThatAPlainLabelTakesItsDirectionFromTheFirstLetter) {
  QLabel plain(kHebrewAfterDashes);
  plain.setFont(makeFont(kLargeFont));
  plain.setLayoutDirection(Qt::LeftToRight);
  plain.resize(600, 80);
  EXPECT_EQ(lettersSide(&plain), Side::Left);
  plain.setText(kLatinAfterDashes);
  EXPECT_EQ(lettersSide(&plain), Side::Right);
}

// On which side of the widget the text stands.
Side alignedSide(QWidget* widget) {
  QImage image = widget->grab().toImage();
  QRect ink = inkBox(image, 0, image.height() - 1);
  if (ink.isEmpty()) return Side::Unclear;
  return ink.center().x() < image.width() / 2 ? Side::Left : Side::Right;
}

TEST_F(TextDirection, HebrewTextsReadInTheWindowsDirectionAndLatinTextsInTheirOwn) {
  // Whatever the text reads in, it stands at the window's side.
  struct Case {
    QString text;
    bool rightToLeft;
    Side letters;
  } cases[] = {
      {kHebrewAfterDashes, false, Side::Right},
      {kLatinAfterDashes, false, Side::Right},
      {kHebrewAfterDashes, true, Side::Left},
      {kLatinAfterDashes, true, Side::Right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.text + (c.rightToLeft ? " right-to-left" : " left-to-right")).toStdString());
    if (directions.RightToLeft() != c.rightToLeft) directions.setRightToLeft(c.rightToLeft);
    directions.Label1.setCaption(c.text);
    directions.Text1.setText(c.text);
    directions.Label1.setToolTipText(c.text);
    ComboBox& combo = c.text == kHebrewAfterDashes ? directions.HebrewCombo : directions.LatinCombo;
    EXPECT_EQ(lettersSide(directions.Label1.widget()), c.letters) << "label";
    EXPECT_EQ(lettersSide(directions.Text1.widget()), c.letters) << "text box";
    EXPECT_EQ(tooltipLettersSide(directions.Label1.widget()), c.letters) << "tooltip from code";
    EXPECT_EQ(tooltipLettersSide(combo.widget()), c.letters) << "designed tooltip";
    EXPECT_EQ(lettersSide(combo.widget()->findChild<QLineEdit*>()), c.letters) << "combo box";
    const Side windowSide = c.rightToLeft ? Side::Right : Side::Left;
    EXPECT_EQ(alignedSide(directions.Label1.widget()), windowSide) << "label";
    EXPECT_EQ(alignedSide(directions.Text1.widget()), windowSide) << "text box";
  }
}

// One control of each kind, a menu bar with a submenu among them.
class EveryKind : public TestForm {
 public:
  EveryKind(TestProgram& program, Design design) : TestForm(program, "EveryKind", design) {}
  explicit EveryKind(TestProgram& program)
      : EveryKind(program, Design{.client = {0, 0, 4800, 3600}}) {}
  Label Label1{*this, "Label1", {.rect = {0, 0, 1500, 300}}, {.caption = ":תזכורת"}};
  TextBox Text1{*this, "Text1", {.rect = {0, 300, 1500, 300}}, {.text = "טקסט"}};
  CommandButton Command1{*this, "Command1", {.rect = {0, 600, 1500, 300}}, {.caption = "אישור"}};
  CheckBox Check1{*this, "Check1", {.rect = {0, 900, 1500, 300}}, {.caption = "בדיקה"}};
  OptionButton Option1{*this, "Option1", {.rect = {0, 1200, 1500, 300}}, {.caption = "אפשרות"}};
  ListBox List1{*this, "List1", {.rect = {1500, 0, 1500, 900}}, {.items = {"אחד", "שניים"}}};
  ComboBox Combo1{*this, "Combo1", {.rect = {1500, 900, 1500, 300}}, {.items = {"אחד"}}};
  Frame Frame1{*this, "Frame1", {.rect = {3000, 0, 1500, 900}}, {.caption = "מסגרת"}};
  PictureBox Picture1{*this, "Picture1", {.rect = {3000, 900, 600, 600}}};
  Image Image1{*this, "Image1", {.rect = {3600, 900, 600, 600}}};
  Shape Shape1{*this, "Shape1", {.rect = {0, 1500, 600, 600}}};
  Line Line1{*this, "Line1", {.x1 = 600, .y1 = 1500, .x2 = 1200, .y2 = 2100}};
  VScrollBar VScroll1{*this, "VScroll1", {.rect = {4500, 0, 255, 1500}}};
  ProgressBar Pb1{*this, "Pb1", {.rect = {0, 2400, 3000, 300}}};
  MenuItem mnuFile{*this, "mnuFile", {.caption = "קובץ"}};
  MenuItem mnuExit{*this, "mnuExit", {.caption = "יציאה", .parent = &mnuFile}};
};

class RightToLeftByDesign : public EveryKind {
 public:
  explicit RightToLeftByDesign(TestProgram& program)
      : EveryKind(program, Design{.client = {0, 0, 4800, 3600}, .rightToLeft = true}) {}
};

// The first fault in the controls' directions: a widget whose direction is not set
// explicitly to `expected`, or a tooltip of a direction mark alone (none has a tooltip).
QString directionFault(EveryKind& window, Qt::LayoutDirection expected) {
  for (Control* control : window.controls()) {
    QWidget* widget = nullptr;
    if (auto* visual = dynamic_cast<VisualControl*>(control)) widget = visual->widget();
    if (auto* menu = dynamic_cast<MenuItem*>(control); menu && !menu->items().empty())
      widget = window.window()->menuBar()->actions().first()->menu();
    if (!widget) continue;
    if (!widget->testAttribute(Qt::WA_SetLayoutDirection))
      return control->name() + " has no direction of its own";
    if (widget->layoutDirection() != expected) return control->name() + " has the other direction";
    if (!widget->toolTip().isEmpty()) return control->name() + " shows an empty tooltip";
  }
  return {};
}

TEST_F(TextDirection, EveryControlGetsAnExplicitDirectionThatFollowsItsWindow) {
  EveryKind& window = form<EveryKind>();
  window.Show();
  EXPECT_EQ(directionFault(window, Qt::LeftToRight), "");
  window.setRightToLeft(true);
  EXPECT_EQ(directionFault(window, Qt::RightToLeft), "");
  window.setRightToLeft(false);
  EXPECT_EQ(directionFault(window, Qt::LeftToRight), "");

  RightToLeftByDesign& byDesign = form<RightToLeftByDesign>();
  byDesign.Show();
  EXPECT_EQ(directionFault(byDesign, Qt::RightToLeft), "");
}

TEST_F(TextDirection, TheWindowTitleIsTheCaptionItselfInEitherDirection) {
  // The desktop finds and shows windows by their title: no direction mark before it.
  for (bool rightToLeft : {false, true}) {
    SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
    directions.setRightToLeft(rightToLeft);
    directions.setCaption(kHebrewAfterDashes);
    EXPECT_EQ(directions.window()->windowTitle(), kHebrewAfterDashes);
  }
}

TEST(ReadingDirection, DatesNumbersLatinTextsPathsAndAddressesReadLeftToRightInEitherLayout) {
  struct Case {
    QString text;
    Qt::LayoutDirection inRightToLeft;
  } cases[] = {
      {"27 Dec 2026", Qt::LeftToRight},
      {"12:30", Qt::LeftToRight},
      {"7:20:1:0", Qt::LeftToRight},
      {"Doralune VazIra!", Qt::LeftToRight},
      {"/tmp/צלצולים/ring.wav", Qt::LeftToRight},
      {"~/מסמכים/a.txt", Qt::LeftToRight},
      {"c:\\doralune\\שעון.wav", Qt::LeftToRight},
      {"http://www.doralune.example/דף", Qt::LeftToRight},
      {"mailto:תמיכה@doralune.example", Qt::LeftToRight},
      {"דני@doralune.example", Qt::LeftToRight},
      {"השעון יעורר ב: 12:30", Qt::RightToLeft},
      {":תזכורת", Qt::RightToLeft},
      {"הקש הודעה: a@b", Qt::RightToLeft},
      {"Doralune אודות", Qt::RightToLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(readingDirection(c.text, Qt::RightToLeft), c.inRightToLeft);
    EXPECT_EQ(readingDirection(c.text, Qt::LeftToRight), Qt::LeftToRight);
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
      EXPECT_EQ(undirected(directed(c.text, direction)), c.text);
  }
  // A text without Hebrew letters carries no right-to-left mark.
  EXPECT_FALSE(directed("27 Dec 2026", Qt::RightToLeft).contains(QChar(0x200F)));
}

TEST(HebrewFonts, DesignFontsResolveToAnInstalledFamilyWithEveryHebrewLetter) {
  for (const char* design : {"MS Sans Serif", "Tahoma", "Arial"}) {
    SCOPED_TRACE(design);
    QFontInfo resolved(makeFont(FontSpec{.family = design}));
    EXPECT_TRUE(QFontDatabase::families().contains(resolved.family()))
        << resolved.family().toStdString();
    QFont alone(resolved.family());
    alone.setStyleStrategy(QFont::NoFontMerging);
    QFontMetrics metrics(alone);
    for (char16_t letter = 0x05D0; letter <= 0x05EA; ++letter)
      EXPECT_TRUE(metrics.inFont(QChar(letter)))
          << resolved.family().toStdString() << " lacks U+" << std::hex << int(letter);
  }
}

}  // namespace
}  // namespace rt
