#include "tapdash/square_place.h"

#include <vector>

#include "tapdash_fixture.h"

namespace tapdash {
namespace {

TEST(SquarePlace, TheExtremeDrawsReachEveryEdgeButNeverPassIt) {
  const struct {
    double first, second;
    Place place;
  } cases[] = {{0, 0, {0, 0}}, {0.999999, 0.999999, {4830, 3999}}, {0.5, 0.5, {2415, 2000}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
    Place place = squarePlace(c.first, c.second, 5325, 5175, 495, 495);
    EXPECT_EQ(place.left, c.place.left);
    EXPECT_EQ(place.top, c.place.top);
  }
  EXPECT_EQ(squarePlace(0.999999, 0.999999, 5325, 3000, 735, 615).top, 2385)
      << "a low window keeps the square inside";
}

template <class Set>
class SquareJumps : public LanguageTest<Set> {};
TYPED_TEST_SUITE(SquareJumps, BothLanguages, LanguageName);

TYPED_TEST(SquareJumps, EveryJumpAtEverySizeLiesWhollyInsideTheClientArea) {
  this->openGame();
  auto& game = this->game();
  const rt::Rect client = TypeParam::game().client;
  const QRect clientPixels = game.window()->clientArea()->rect();
  for (auto [width, height] : {std::pair{495, 495}, {255, 255}, {735, 615}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    game.Picture1.Move(0, 0, width, height);
    int outside = 0;
    for (int jump = 0; jump < 10000; ++jump) {
      game.Timer1_Timer();
      const int left = game.Picture1.Left(), top = game.Picture1.Top();
      if (left < 0 || top < 0 || left + width > client.width || top + height > client.height ||
          !clientPixels.contains(game.Picture1.widget()->geometry()))
        ++outside;
    }
    EXPECT_EQ(outside, 0);
  }
}

// The places of the first jumps of a fresh run, with or without a bet window opened first.
std::vector<std::pair<int, int>> placesOfARun(bool openBet) {
  support::Harness harness;
  Tapdash program;
  std::vector<std::pair<int, int>> places;
  Form3& game = program.form<Form3>();
  program.dispatch([&] { game.Show(); });
  if (openBet) {
    harness.time.advance(1234);
    harness.prompter.answer(rt::MsgResult::OK);
    program.dispatch([&] { program.form<Dialog1>().Show(); });
  }
  harness.prompter.answer(rt::MsgResult::OK);
  game.start.choose();
  for (int jump = 0; jump < 20; ++jump) {
    harness.advance(300);
    places.emplace_back(game.Picture1.Left(), game.Picture1.Top());
  }
  return places;
}

TEST(SquareRuns, TheSameRunGivesTheSamePlacesUntilABetWindowSeedsTheGenerator) {
  const auto first = placesOfARun(false);
  EXPECT_EQ(placesOfARun(false), first);
  EXPECT_NE(placesOfARun(true), first);
}

}  // namespace
}  // namespace tapdash
