#include "poker/cards.h"

#include <gtest/gtest.h>

#include <map>

#include "draws.h"
#include "hands.h"
#include "tests/support/case_names.h"
#include "tests/support/harness.h"
#include "tests/support/scripted_draws.h"

namespace poker {
namespace {

TEST(Cards, FacesAndRanks) {
  const struct {
    int n;
    const char* face;
    int rank;
  } cases[] = {{1, "A", 14},  {2, "2", 2},   {9, "9", 9},  {10, "10", 10},
               {11, "J", 11}, {12, "Q", 12}, {13, "K", 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    EXPECT_EQ(faceText(c.n), c.face);
    EXPECT_EQ(rankOf(c.face), c.rank);
  }
  EXPECT_EQ(rankOf(""), 0);
}

TEST(Cards, DrawsSpanTheWholeRangeAndReseedAllButTheUnseededSuit) {
  support::Harness harness;
  support::ScriptedDraws draws({0.0, 0.99999994, 0.0, 0.99999994, 0.5});
  EXPECT_EQ(drawFace(), "A");
  EXPECT_EQ(drawFace(), "K");
  EXPECT_EQ(drawSuit(), 0);
  EXPECT_EQ(drawSuit(), 3);
  EXPECT_EQ(draws.seeds.size(), 4u);
  EXPECT_EQ(drawSuitUnseeded(), 2);
  EXPECT_EQ(draws.seeds.size(), 4u);
  // Seeded from the time of day: 09:00:00 on the virtual clock.
  EXPECT_DOUBLE_EQ(draws.seeds.front(), 9 * 3600.0);
}

struct DuplicateCase {
  const char* name;
  const char* dealt;
  Holds held;
  std::vector<const char*> redraws;  // faces the redraws come up with, in order
  const char* after;
};

void PrintTo(const DuplicateCase& c, std::ostream* out) {
  *out << c.name;
}

class Duplicates : public ::testing::TestWithParam<DuplicateCase> {
 protected:
  support::Harness harness;
};

TEST_P(Duplicates, OneCardOfEachIdenticalPairGetsANewFace) {
  const DuplicateCase& c = GetParam();
  std::vector<double> faces;
  for (const char* face : c.redraws) faces.push_back(faceDraw(face));
  support::ScriptedDraws draws(faces);
  Hand cards = hand(c.dealt);
  removeDuplicates(cards, c.held);
  EXPECT_EQ(text(cards), text(hand(c.after)));
  EXPECT_EQ(draws.seeds.size(), c.redraws.size()) << "one re-seed per redraw";
}

constexpr Holds kNone{};

INSTANTIATE_TEST_SUITE_P(
    , Duplicates,
    ::testing::Values(
        DuplicateCase{"distinct_cards_untouched", "Kh Kd Ks 5h 5d", kNone, {}, "Kh Kd Ks 5h 5d"},
        DuplicateCase{
            "pair_with_card_0_redraws_the_other", "Ks 2h Ks 5d 9c", kNone, {"7"}, "Ks 2h 7s 5d 9c"},
        DuplicateCase{
            "pair_with_card_4_redraws_card_4", "2h Ks 5d 9c Ks", kNone, {"7"}, "2h Ks 5d 9c 7s"},
        DuplicateCase{
            "pair_inside_redraws_the_first_met", "2h Ks 5d Ks 9c", kNone, {"7"}, "2h 7s 5d Ks 9c"},
        DuplicateCase{"a_redraw_is_compared_with_the_cards_after_it",
                      "Ks Ks 2s 5d 9c",
                      kNone,
                      {"2", "8"},
                      "Ks 8s 2s 5d 9c"},
        // Two passes would leave the second K of spades on the table.
        DuplicateCase{"checked_again_until_no_duplicate_is_left",
                      "Ks Ks 5h 7h 9h",
                      kNone,
                      {"K", "K", "Q"},
                      "Ks Qs 5h 7h 9h"},
        DuplicateCase{"a_held_card_keeps_its_face",
                      "3h Ks Ks 5c 7d",
                      {false, true, false, false, false},
                      {"9"},
                      "3h Ks 9s 5c 7d"},
        DuplicateCase{"a_held_card_keeps_its_face_against_card_0",
                      "Ks 3h 5c Ks 7d",
                      {false, false, false, true, false},
                      {"9"},
                      "9s 3h 5c Ks 7d"}),
    support::CaseName());

// The clock stands still, as it does between the draws of one deal.
TEST(CardDraws, ReseedingWithinOneClockTickStillGivesUniformIndependentFaces) {
  support::Harness harness;
  std::map<QString, int> counts;
  QString previous;
  int streak = 0, longest = 0;
  for (int i = 0; i < 13000; ++i) {
    const QString face = drawFace();
    ++counts[face];
    streak = face == previous ? streak + 1 : 1;
    longest = std::max(longest, streak);
    previous = face;
  }
  ASSERT_EQ(counts.size(), 13u);
  for (const auto& [face, count] : counts) {
    SCOPED_TRACE(face.toStdString());
    EXPECT_GE(count, 850);
    EXPECT_LE(count, 1150);
  }
  EXPECT_LT(longest, 8);
}

TEST(CardDraws, TheCardsOfOneDealAreIndependent) {
  support::Harness harness;
  int sameFace = 0, sameSuit = 0;
  const int deals = 10000;
  for (int deal = 0; deal < deals; ++deal) {
    std::array<int, kHandSize> suits;
    for (int& suit : suits) suit = drawSuit();
    std::array<QString, kHandSize> faces;
    for (QString& face : faces) face = drawFace();
    sameSuit += suits[0] == suits[1];
    sameFace += faces[3] == faces[4];
  }
  // One in 4 and one in 13.
  EXPECT_NEAR(sameSuit, deals / 4, 300);
  EXPECT_NEAR(sameFace, deals / 13, 150);
}

}  // namespace
}  // namespace poker
