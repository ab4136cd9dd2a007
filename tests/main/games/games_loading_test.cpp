#include "main/games/games_loading.h"

#include <QProgressBar>

#include "games_fixture.h"
#include "main/games/games_menu.h"
#include "tests/support/scripted_draws.h"

namespace doralune {
namespace {

class LoadingScreen : public GamesTest {
 public:
  // Records every value the bar takes on screen into barValues.
  void watchBar() {
    auto* bar = qobject_cast<QProgressBar*>(program.form<Dialog22>().Pb1.widget());
    QObject::connect(bar, &QProgressBar::valueChanged, bar,
                     [this](int value) { barValues << value; });
  }
  int ticksUntilLoaded(int limit) {
    for (int tick = 1; tick <= limit; ++tick) {
      harness.advance(500);
      if (!program.form<Dialog22>().isLoaded()) return tick;
    }
    return 0;
  }

  QList<int> barValues;
};

TEST_F(LoadingScreen, FillsInRandomStepsThenOpensTheGamesMenuAndCloses) {
  struct Case {
    const char* name;
    double draw;
    int ticks;
    int lastShown;
    int stepShown;  // the bar's growth per tick
  } cases[] = {
      {"steps of 10", 0.95, 10, 90, 10},
      {"steps of 1", 0.0, 100, 99, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    support::ScriptedDraws draws(std::vector<double>(c.ticks, c.draw));
    barValues.clear();
    open<Dialog22>();
    watchBar();
    EXPECT_EQ(draws.seeds.size(), 1u);

    EXPECT_EQ(ticksUntilLoaded(c.ticks), c.ticks);
    ASSERT_FALSE(barValues.isEmpty());
    EXPECT_EQ(barValues.front(), c.stepShown);
    EXPECT_EQ(barValues.back(), c.lastShown);
    EXPECT_EQ(barValues.size(), c.ticks - 1);
    EXPECT_TRUE(isShown<Dialog21>());
    program.dispatch([this] { program.form<Dialog21>().Unload(); });
  }
}

TEST_F(LoadingScreen, ASecondOpeningStartsFromAnEmptyBar) {
  support::ScriptedDraws draws(std::vector<double>(20, 0.95));
  open<Dialog22>();
  ASSERT_EQ(ticksUntilLoaded(10), 10);

  Dialog22& loading = open<Dialog22>();
  harness.advance(500);
  EXPECT_EQ(loading.Pb1.Value(), 0);
  harness.advance(500);
  EXPECT_EQ(loading.Pb1.Value(), 10);
}

TEST_F(LoadingScreen, ClosingItsFrameWhileLoadingOpensNothing) {
  Dialog22& loading = open<Dialog22>();
  harness.advance(1500);
  loading.window()->close();
  EXPECT_FALSE(loading.isLoaded());
  harness.advance(60000);
  EXPECT_FALSE(program.form<Dialog21>().isLoaded());
  EXPECT_FALSE(loading.isLoaded());
}

}  // namespace

}  // namespace doralune
