#include <QLabel>
#include <QTabWidget>

#include "forms_fixture.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_direction.h"
#include "tests/support/runtime_errors.h"

namespace rt {
namespace {

class PiecesForm : public TestForm {
 public:
  explicit PiecesForm(TestProgram& program)
      : TestForm(program, "PiecesForm"),
        Strip(*this, "Strip", {.rect = {60, 60, 4680, 2400}}, {.tabs = {"עדכון"}}),
        Name(*this, "Name", {.rect = {240, 600, 2400, 315}}),
        Bar(*this, "Bar", {.rect = {0, 3225, 4800, 375}}, {.panels = 3}),
        Picker(*this, "Picker",
               {.dialogTitle = "בחר", .initDir = "c:\\windows\\media", .filter = "Wav, Mp3..."}) {}

  TabStrip Strip;
  TextBox Name;
  StatusBar Bar;
  CommonDialog Picker;
};

using WindowPieces = FormsTest;

TEST_F(WindowPieces, StatusPanelsCountFromOneShowTheirTextsAndStartEmptyAtEachLoad) {
  PiecesForm& f = form<PiecesForm>();
  program.dispatch([&] {
    f.Bar.Panels(1).setText("12:00");
    f.Bar.Panels(3).setText("שעון");
  });
  EXPECT_EQ(f.Bar.Panels(1).Text(), "12:00");
  EXPECT_EQ(f.Bar.Panels(2).Text(), "");
  auto* third = f.Bar.widget()->findChild<QLabel*>("panel3");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(undirected(third->text()), "שעון");
  for (int outside : {0, 4}) {
    SCOPED_TRACE(outside);
    EXPECT_EQ(support::errorOf([&] { f.Bar.Panels(outside).setText("x"); }), int(Err::InvalidCall));
  }

  f.Unload();
  deleteUnloaded();
  EXPECT_EQ(f.Bar.Panels(1).Text(), "") << "reading it loads the window afresh";
}

TEST_F(WindowPieces, ATabStripShowsItsTabAndTakesNoFocus) {
  PiecesForm& f = form<PiecesForm>();
  program.dispatch([&] { f.Show(); });
  auto* strip = static_cast<QTabWidget*>(f.Strip.widget());
  ASSERT_EQ(strip->count(), 1);
  EXPECT_EQ(undirected(strip->tabText(0)), "עדכון");
  EXPECT_EQ(f.window()->focusWidget(), f.Name.widget()) << "the first control that takes keys";
}

TEST_F(WindowPieces, TheOpenFileDialogKeepsTheLastChoiceWhenCancelled) {
  PiecesForm& f = form<PiecesForm>();
  harness.prompter.answerFile(QString("/music/ring.wav"));
  harness.prompter.answerFile(std::nullopt);
  program.dispatch([&] { f.Picker.ShowOpen(); });
  EXPECT_EQ(f.Picker.FileName(), "/music/ring.wav");
  program.dispatch([&] { f.Picker.ShowOpen(); });
  EXPECT_EQ(f.Picker.FileName(), "/music/ring.wav");
  ASSERT_EQ(harness.prompter.shown().size(), 2u);
  EXPECT_EQ(harness.prompter.shown()[0].text, "בחר");
}

}  // namespace

}  // namespace rt
