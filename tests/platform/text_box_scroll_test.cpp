#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "tests/platform/forms_fixture.h"

namespace rt {
namespace {

class Boxes : public TestForm {
 public:
  explicit Boxes(TestProgram& program) : TestForm(program, "Boxes") {}
  TextBox None{*this, "None", {.rect = {0, 0, 2400, 1500}}, {.multiLine = true}};
  TextBox Horizontal{*this,
                     "Horizontal",
                     {.rect = {2400, 0, 2400, 1500}},
                     {.multiLine = true, .scrollBars = ScrollBars::Horizontal}};
  TextBox Vertical{*this,
                   "Vertical",
                   {.rect = {0, 1500, 2400, 1500}},
                   {.multiLine = true, .scrollBars = ScrollBars::Vertical}};
  TextBox Both{*this,
               "Both",
               {.rect = {2400, 1500, 2400, 1500}},
               {.multiLine = true, .scrollBars = ScrollBars::Both}};
};

using TextBoxScrolling = FormsTest;

TEST_F(TextBoxScrolling, AHorizontalBarKeepsLinesWholeAndEachBarShowsWhenItHasSomewhereToGo) {
  Boxes& boxes = form<Boxes>();
  program.dispatch([&] { boxes.Show(); });
  QString longLine = QString("word ").repeated(40);
  QString text = longLine + QString("\r\nline").repeated(30);
  const struct {
    TextBox& box;
    bool wraps, across, down;
  } cases[] = {{boxes.None, true, false, false},
               {boxes.Horizontal, false, true, false},
               {boxes.Vertical, true, false, true},
               {boxes.Both, false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box.name().toStdString());
    c.box.setText(text);
    auto* editor = static_cast<QPlainTextEdit*>(c.box.widget());
    // Each bar shows or hides in a queued call after its range changes, and one bar
    // showing changes the other's range.
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    EXPECT_EQ(editor->document()->firstBlock().layout()->lineCount() > 1, c.wraps);
    EXPECT_EQ(editor->horizontalScrollBar()->isVisible(), c.across);
    EXPECT_EQ(editor->verticalScrollBar()->isVisible(), c.down);
    EXPECT_EQ(c.box.Text(), text);
  }
}

}  // namespace
}  // namespace rt
