#include "forms_fixture.h"
#include "tests/support/menus_as_shown.h"

namespace rt {
namespace {

class MenuForm : public TestForm {
 public:
  explicit MenuForm(TestProgram& program) : TestForm(program, "MenuForm") {}

  MenuItem mnuGame{*this, "mnuGame", {.caption = "Game"}};
  MenuItem mnuStart{*this, "mnuStart", {.caption = "Start", .parent = &mnuGame}};
  MenuItem mnuOptions{*this, "mnuOptions", {.caption = "Options", .enabled = false}};
  MenuItem mnuLevel{
      *this, "mnuLevel", {.caption = "Level", .parent = &mnuOptions, .enabled = false}};
  MenuItem mnuEasy{*this, "mnuEasy", {.caption = "Easy", .parent = &mnuLevel}};
  MenuItem mnuSound{*this, "mnuSound", {.caption = "Sound", .parent = &mnuOptions}};
};

class MenuState : public FormsTest {
 protected:
  void expectShownAsTheirState() {
    MenuForm& f = form<MenuForm>();
    for (MenuItem* item : {&f.mnuGame, &f.mnuOptions, &f.mnuLevel})
      support::expectShownAsItsState(f, *item);
  }
};

TEST_F(MenuState, DisabledMenusStayDisabledWhenTheirWindowIsEnabledAgain) {
  MenuForm& f = form<MenuForm>();
  program.dispatch([&] { f.Show(); });
  expectShownAsTheirState();

  program.dispatch([&] {
    f.setEnabled(false);
    f.setEnabled(true);
  });
  expectShownAsTheirState();

  // Enabled while the window is disabled: it opens once the window is enabled.
  program.dispatch([&] {
    f.setEnabled(false);
    f.mnuOptions.setEnabled(true);
    f.setEnabled(true);
  });
  EXPECT_TRUE(support::opensForUser(f, f.mnuOptions));
  expectShownAsTheirState();

  program.dispatch([&] { f.mnuLevel.setEnabled(true); });
  EXPECT_TRUE(support::opensForUser(f, f.mnuLevel));

  program.dispatch([&] {
    f.mnuOptions.setEnabled(false);
    f.mnuLevel.setEnabled(false);
    f.setEnabled(false);
    f.setEnabled(true);
  });
  EXPECT_FALSE(support::opensForUser(f, f.mnuOptions));
  expectShownAsTheirState();
}

}  // namespace
}  // namespace rt
