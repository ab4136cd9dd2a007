#include "poker/evaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "hands.h"
#include "tests/support/qt_printers.h"

namespace poker {
namespace {

// Every five-card hand of one pack, as the table's cards.
template <class Visit>
void forEveryHand(Visit visit) {
  std::array<Card, 52> pack;
  for (int i = 0; i < 52; ++i) pack[i] = {faceText(i % 13 + 1), i / 13};
  Hand cards;
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            cards = {pack[a], pack[b], pack[c], pack[d], pack[e]};
            visit(cards);
          }
}

bool holdsFaces(const Hand& cards, std::initializer_list<const char*> faces) {
  for (const char* face : faces)
    if (std::none_of(cards.begin(), cards.end(), [&](const Card& c) { return c.face == face; }))
      return false;
  return true;
}

TEST(Evaluator, EveryHandOfAPackGetsTheStandardCountsAndMeanPay) {
  HandEvaluator evaluator;
  std::map<QString, int> counts;
  int lowStraights = 0, highStraights = 0, wrapFlushes = 0;
  long long paid = 0;
  forEveryHand([&](const Hand& cards) {
    const QString name = evaluator.Result(cards);
    ++counts[name];
    paid += payFor(name);
    if (name == caption::Straight) {
      if (holdsFaces(cards, {"A", "2", "3", "4", "5"})) ++lowStraights;
      if (holdsFaces(cards, {"10", "J", "Q", "K", "A"})) ++highStraights;
    }
    if (name == caption::Flush && holdsFaces(cards, {"J", "Q", "K", "A", "2"})) ++wrapFlushes;
  });
  const std::map<QString, int> expected = {{QString(), 2062860},         {caption::Pair, 337920},
                                           {caption::TwoPairs, 123552},  {caption::Three, 54912},
                                           {caption::Four, 624},         {caption::FullHouse, 3744},
                                           {caption::Straight, 10200},   {caption::Flush, 5108},
                                           {caption::StraightFlush, 36}, {caption::RoyalFlush, 4}};
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(lowStraights, 1020);
  EXPECT_EQ(highStraights, 1020);
  EXPECT_EQ(wrapFlushes, 4);
  EXPECT_NEAR(double(paid) / 2598960, 2.950657, 5e-7);
}

TEST(Evaluator, TheNameDoesNotDependOnTheOrderOfTheCards) {
  std::mt19937 pick(20261227);
  std::array<Card, 52> pack;
  for (int i = 0; i < 52; ++i) pack[i] = {faceText(i % 13 + 1), i / 13};
  HandEvaluator evaluator;
  for (int sample = 0; sample < 2000; ++sample) {
    std::shuffle(pack.begin(), pack.end(), pick);
    Hand cards = {pack[0], pack[1], pack[2], pack[3], pack[4]};
    std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) {
      return std::pair(a.face, a.suit) < std::pair(b.face, b.suit);
    });
    const QString first = evaluator.Result(cards);
    do {
      ASSERT_EQ(evaluator.Result(cards), first) << text(cards);
    } while (std::next_permutation(cards.begin(), cards.end(), [](const Card& a, const Card& b) {
      return std::pair(a.face, a.suit) < std::pair(b.face, b.suit);
    }));
  }
}

TEST(Evaluator, NamedHandsAndTheirPay) {
  const struct {
    const char* cards;
    QString name;
    int pay;
  } cases[] = {
      {"Kh Kd 5c 5s 9h", caption::TwoPairs, 15},
      {"Jh Jd 4c 8s 2h", caption::Pair, 10},
      {"7h 7d 3c 9s Kh", QString(), 0},
      {"Qh Qd 4c 4s 7h", caption::TwoPairs, 15},
      {"Ah Ad Kc Ks 2h", caption::TwoPairs, 15},
      {"3h 3d 9c 9s Ah", caption::TwoPairs, 15},
      {"Qh Qd Qc 4s 4h", caption::FullHouse, 50},
      {"8h 8d 8c Ks Kh", caption::FullHouse, 50},
      {"8h 8d 8c Ks 2h", caption::Three, 20},
      {"9h 9d 9c 9s Kh", caption::Four, 30},
      {"Ah 2d 3c 4s 5h", caption::Straight, 60},
      {"10h Jd Qc Ks Ah", caption::Straight, 60},
      {"Jh Qd Kc As 2h", QString(), 0},
      {"2s 7s 9s Js Ks", caption::Flush, 100},
      {"Js Qs Ks As 2s", caption::Flush, 100},
      {"5d 6d 7d 8d 9d", caption::StraightFlush, 200},
      {"Ac 2c 3c 4c 5c", caption::StraightFlush, 200},
      {"10h Jh Qh Kh Ah", caption::RoyalFlush, 500},
      // A duplicate card left on the table counts as a pair of its face.
      {"Ks Ks 2s 5s 9s", caption::Pair, 10},
      {"7s 7s 2s 5s 9s", caption::Flush, 100},
  };
  HandEvaluator evaluator;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cards);
    const Hand cards = hand(c.cards);
    const QString name = evaluator.Result(cards);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(evaluator.Result(cards), name) << "evaluated a second time";
    EXPECT_EQ(payFor(name), c.pay);
  }
}

TEST(Evaluator, ANamelessHandLeavesTheCaptionItWasGiven) {
  HandEvaluator evaluator;
  EXPECT_EQ(evaluator.Result(hand("7h 7d 3c 9s Kh"), "shown"), "shown");
  EXPECT_EQ(evaluator.Result(hand("Jh Jd 4c 8s 2h"), "shown"), caption::Pair);
}

TEST(PayTable, OnlyTheExactNamesPay) {
  const struct {
    QString name;
    int pay;
  } cases[] = {
      {caption::Pair, 10},   {caption::TwoPairs, 15},       {caption::Three, 20},
      {caption::Four, 30},   {caption::FullHouse, 50},      {caption::Straight, 60},
      {caption::Flush, 100}, {caption::StraightFlush, 200}, {caption::RoyalFlush, 500},
      {QString(), 0},        {caption::Flush + " ", 0},     {"Flush", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(payFor(c.name), c.pay);
  }
}

}  // namespace
}  // namespace poker
