#include <QImage>
#include <QMessageBox>
#include <QPixmap>

#include "tests/platform/forms_fixture.h"

namespace rt {
namespace {

QIcon filled(const QColor& colour) {
  QPixmap pixmap(32, 32);
  pixmap.fill(colour);
  return QIcon(pixmap);
}

QImage imageOf(const QIcon& icon) {
  return icon.pixmap(32).toImage();
}

class Table : public TestForm {
 public:
  explicit Table(TestProgram& program)
      : TestForm(program, "Table", {.client = {0, 0, 4800, 3600}, .icon = filled(Qt::red)}) {}

 protected:
  void Form_Load() override { note("load"); }
  void Form_Shown() override { note(Visible() ? "shown, visible" : "shown, hidden"); }
};

class FormShownAndIcon : public FormsTest {
 protected:
  Table& table = form<Table>();
};

TEST_F(FormShownAndIcon, TheFirstShowOfEachLoadRunsTheHookOnceAfterTheLoad) {
  table.Load();
  EXPECT_EQ(log(), QStringList({"load"}));
  table.Show();
  table.Hide();
  table.Show();
  EXPECT_EQ(log(), QStringList({"load", "shown, visible"}));
  table.Unload();
  table.Show();
  EXPECT_EQ(log(), QStringList({"load", "shown, visible", "load", "shown, visible"}));
}

TEST_F(FormShownAndIcon, AnIconSetFromCodeShowsAtOnceAndTheDesignIconComesBackAtTheNextLoad) {
  table.Show();
  EXPECT_EQ(imageOf(table.window()->windowIcon()), imageOf(filled(Qt::red)));
  table.setIcon(filled(Qt::blue));
  EXPECT_EQ(imageOf(table.Icon()), imageOf(filled(Qt::blue)));
  EXPECT_EQ(imageOf(table.window()->windowIcon()), imageOf(filled(Qt::blue)));
  table.Unload();
  table.Load();
  EXPECT_EQ(imageOf(table.Icon()), imageOf(filled(Qt::red)));
  EXPECT_EQ(imageOf(table.window()->windowIcon()), imageOf(filled(Qt::red)));
}

// A program with an icon of its own, and a window that has none.
class IconProgram : public Program {
 public:
  IconProgram() : Program(Info{.title = "Icons", .icon = filled(Qt::green)}) {}
};

class Plain : public Form {
 public:
  using ProgramType = IconProgram;
  explicit Plain(IconProgram& program) : Form(program, "Plain", {.client = {0, 0, 4800, 3600}}) {}
};

class Marked : public Form {
 public:
  using ProgramType = IconProgram;
  explicit Marked(IconProgram& program)
      : Form(program, "Marked", {.client = {0, 0, 4800, 3600}, .icon = filled(Qt::red)}) {}
};

TEST(ProgramIcon, AWindowOrBoxWithoutAnIconOfItsOwnShowsItsProgramsIcon) {
  support::Harness harness;
  IconProgram program;
  EXPECT_EQ(imageOf(program.form<Plain>().window()->windowIcon()), imageOf(filled(Qt::green)));
  EXPECT_EQ(imageOf(program.form<Marked>().window()->windowIcon()), imageOf(filled(Qt::red)));
  // A box opened while no window of the program is active.
  QMessageBox box;
  EXPECT_EQ(imageOf(box.windowIcon()), imageOf(filled(Qt::green)));
}

}  // namespace
}  // namespace rt
