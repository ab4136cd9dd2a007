#include <QTest>
#include <QWindow>

#include "tests/platform/forms_fixture.h"

namespace rt {
namespace {

class Geometry : public TestForm {
 public:
  explicit Geometry(TestProgram& program) : TestForm(program, "Geometry") {
    chkH.bind(&CheckBox::onClick,
              [this](int index) { note(QStringLiteral("chkH %1").arg(index)); });
  }
  Label Label1{*this, "Label1", {.rect = {150, 300, 1500, 450}}};
  PictureBox pic{*this, "pic", {.rect = {1500, 1500, 1500, 900}}};
  TextBox txtF{*this, "txtF", {.rect = {150, 300, 600, 300}, .container = &pic}};
  Frame FrameA{*this, "FrameA", {.rect = {3000, 0, 1500, 1200}}, {.caption = "A"}};
  OptionButton optA1{*this, "optA1", {.rect = {150, 300, 1200, 300}, .container = &FrameA}};
  OptionButton optA2{*this, "optA2", {.rect = {150, 750, 1200, 300}, .container = &FrameA}};
  Frame FrameB{*this, "FrameB", {.rect = {3000, 1500, 1500, 1200}}, {.caption = "B"}};
  OptionButton optB1{*this, "optB1", {.rect = {150, 300, 1200, 300}, .container = &FrameB}};
  ControlArray<CheckBox> chkH{*this,
                              "chkH",
                              {{.common = {.rect = {0, 2700, 600, 300}}},
                               {.common = {.rect = {600, 2700, 600, 300}}},
                               {.common = {.rect = {1200, 2700, 600, 300}}}}};
};

class Layout : public FormsTest {
 protected:
  Geometry& geometry = form<Geometry>();
};

TEST_F(Layout, PositionsAndSizesAreInTwipsFifteenToAPixel) {
  geometry.Show();
  EXPECT_EQ(geometry.window()->clientArea()->size(), QSize(320, 240));
  EXPECT_EQ(geometry.Label1.widget()->geometry(), QRect(10, 20, 100, 30));

  geometry.Label1.setLeft(3000);
  geometry.Label1.setHeight(600);
  EXPECT_EQ(geometry.Label1.widget()->geometry(), QRect(200, 20, 100, 40));
  EXPECT_EQ(geometry.Label1.Left(), 3000);
  EXPECT_EQ(geometry.Label1.Top(), 300);
  EXPECT_EQ(geometry.Label1.Width(), 1500);
  EXPECT_EQ(geometry.Label1.Height(), 600);

  geometry.Move(1500, 3000);
  EXPECT_EQ(geometry.Left(), 1500);
  EXPECT_EQ(geometry.Top(), 3000);
}

TEST_F(Layout, AControlInAContainerIsItsChildPlacedRelativeToIt) {
  geometry.Show();
  QWidget* client = geometry.window()->clientArea();
  struct Case {
    VisualControl& inside;
    VisualControl& container;
    QPoint onClient;
  } cases[] = {
      {geometry.txtF, geometry.pic, QPoint(110, 120)},
      {geometry.optA2, geometry.FrameA, QPoint(210, 50)},
      {geometry.optB1, geometry.FrameB, QPoint(210, 120)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inside.name().toStdString());
    EXPECT_EQ(c.inside.widget()->parentWidget(), c.container.widget());
    EXPECT_EQ(c.inside.widget()->mapTo(client, QPoint(0, 0)), c.onClient);
  }
  geometry.txtF.setLeft(300);
  EXPECT_EQ(geometry.txtF.widget()->mapTo(client, QPoint(0, 0)), QPoint(120, 120));
}

TEST_F(Layout, OptionButtonsExcludeEachOtherOnlyInTheirOwnContainer) {
  geometry.optA1.setValue(true);
  geometry.optB1.setValue(true);
  geometry.optA2.click();
  EXPECT_FALSE(geometry.optA1.Value());
  EXPECT_TRUE(geometry.optA2.Value());
  EXPECT_TRUE(geometry.optB1.Value());
}

TEST_F(Layout, AControlArraysHandlerGetsTheIndexOfTheElement) {
  geometry.chkH[2].click();
  geometry.chkH[0].setValue(1);
  EXPECT_EQ(log(), QStringList({"chkH 2", "chkH 0"}));
  EXPECT_EQ(geometry.chkH.size(), 3);
  EXPECT_EQ(geometry.chkH[1].name(), "chkH(1)");
  EXPECT_EQ(geometry.chkH[0].Value(), 1);
  EXPECT_EQ(geometry.chkH[2].Value(), 1);
  EXPECT_EQ(geometry.chkH[1].Value(), 0);
}

// Overlapping controls, each pair declared back to front.
class Stack : public TestForm {
 public:
  explicit Stack(TestProgram& program) : TestForm(program, "Stack") {
    for (Label* label : {&UnderButton, &UnderShape, &UnderLine, &UnderImage})
      label->onClick = [this, label] { note(label->name()); };
    Command1.onClick = [this] { note("Command1"); };
    Image1.onClick = [this] { note("Image1"); };
  }
  CommandButton Command1{*this, "Command1", {.rect = {0, 0, 1500, 600}}};
  Label UnderButton{*this, "UnderButton", {.rect = {750, 0, 1500, 600}}};
  Label UnderShape{*this, "UnderShape", {.rect = {0, 900, 1500, 600}}};
  Shape Shape1{*this, "Shape1", {.rect = {0, 900, 1500, 600}}, {.fillColor = Qt::red}};
  Label UnderLine{*this, "UnderLine", {.rect = {0, 1800, 1500, 600}}};
  Line Line1{*this, "Line1", {.x1 = 0, .y1 = 2100, .x2 = 1500, .y2 = 2100, .borderWidth = 10}};
  Label UnderImage{*this, "UnderImage", {.rect = {2250, 0, 1500, 600}}};
  Image Image1{*this, "Image1", {.rect = {2250, 0, 750, 600}}};
};

TEST_F(Layout, WindowlessControlsLieBelowWindowedOnesAndShapesAndLinesTakeNoClicks) {
  Stack& stack = form<Stack>();
  stack.Show();
  QWindow* window = stack.window()->windowHandle();
  ASSERT_NE(window, nullptr);
  struct Case {
    QPoint twips;
    const char* receiver;
  } cases[] = {
      {{1200, 300}, "Command1"},  {{2000, 300}, "UnderButton"}, {{750, 1200}, "UnderShape"},
      {{750, 2100}, "UnderLine"}, {{2500, 300}, "Image1"},      {{3300, 300}, "UnderImage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.receiver);
    log().clear();
    QPoint pixels(toPixels(c.twips.x()), toPixels(c.twips.y()));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      stack.window()->clientArea()->mapTo(stack.window(), pixels));
    EXPECT_EQ(log(), QStringList{c.receiver});
  }
}

}  // namespace
}  // namespace rt
