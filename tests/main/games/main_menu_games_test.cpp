#include "games_fixture.h"
#include "main/games/games_loading.h"
#include "main/games/games_menu.h"
#include "main/shell/main_menu.h"
#include "tests/support/scripted_draws.h"

namespace doralune {
namespace {

// The tip of the day switched off: it would draw from the same generator.
class MainMenuGames : public XoTest {
 public:
  MainMenuGames() { harness.root.put("C:\\doralune\\tip.sys", "2\r\n"); }
};

TEST_F(MainMenuGames, TheGamesMenuItemLoadsTheGamesMenuAndTheMainMenuStaysOpen) {
  support::ScriptedDraws draws(std::vector<double>(10, 0.95));
  Form2& mainMenu = open<Form2>();
  mainMenu.Menu1.choose();
  EXPECT_TRUE(isShown<Dialog22>());
  harness.advance(5000 + support::kSystemTickMs);  // the tenth step is due at 5 s
  EXPECT_FALSE(program.form<Dialog22>().isLoaded());
  EXPECT_TRUE(isShown<Dialog21>());
  EXPECT_TRUE(isShown<Form2>());
}

TEST_F(MainMenuGames, TheGameItemOpensTheGameClosesTheMainMenuAndExitBringsItBack) {
  Form2& mainMenu = open<Form2>();
  harness.prompter.answerInput("Dana");
  harness.prompter.answerInput("Yoav");
  mainMenu.Xo.choose();
  EXPECT_TRUE(isShown<Xo1>());
  EXPECT_EQ(game().Label11.Caption(), "Yoav");
  EXPECT_FALSE(mainMenu.isLoaded());

  harness.prompter.answer(rt::MsgResult::Yes);
  game().Exit.choose();
  EXPECT_FALSE(game().isLoaded());
  EXPECT_TRUE(isShown<Form2>());
}

}  // namespace

}  // namespace doralune
