#include "poker/evaluator.h"

namespace poker {

namespace {

constexpr int kAce = 12;
constexpr int kTen = 8;

// The counter of a face text; -1 for a blank or unknown face.
int counterOf(const QString& face) {
  static const std::array<QString, 13> kFaces = {"2", "3",  "4", "5", "6", "7", "8",
                                                 "9", "10", "J", "Q", "K", "A"};
  for (int i = 0; i < int(kFaces.size()); ++i)
    if (face == kFaces[i]) return i;
  return -1;
}

}  // namespace

QString HandEvaluator::Result(const Hand& hand, QString shown) {
  for (int i = 0; i < kHandSize; ++i) {
    SuitHandles[i] = hand[i].suit;
    if (int counter = counterOf(hand[i].face); counter >= 0) ++FaceCount[counter];
  }
  int sameSuit = 1;
  for (int i = 1; i < kHandSize; ++i)
    if (SuitHandles[i] == SuitHandles[0]) ++sameSuit;
  if (sameSuit == 5) shown = caption::Flush;

  TWOPAIR(shown);
  THREEOFKIND(shown);
  FOUROFKIND(shown);
  if ((IsThree || IsFour) && (HighPairs > 0 || LowPairs > 0)) shown = caption::FullHouse;
  STRAIHGT();
  if (IsStraight) shown = caption::Straight;
  if (sameSuit == 5) {
    if (IsStraight) shown = caption::StraightFlush;
    if (IsRoyal) shown = caption::RoyalFlush;
  }
  FaceCount.fill(0);
  return shown;
}

void HandEvaluator::TWOPAIR(QString& shown) {
  LowPairs = 0;
  HighPairs = 0;
  for (int face = 0; face < int(FaceCount.size()); ++face)
    if (FaceCount[face] == 2) ++(face <= kTen ? LowPairs : HighPairs);
  if (HighPairs >= 1 && LowPairs >= 1)
    shown = caption::TwoPairs;
  else if (LowPairs == 2)
    shown = caption::TwoPairs;
  else if (HighPairs >= 2)
    shown = caption::TwoPairs;
  else if (HighPairs == 1 && LowPairs == 0)
    shown = caption::Pair;
}

void HandEvaluator::THREEOFKIND(QString& shown) {
  IsThree = false;
  for (int count : FaceCount)
    if (count == 3) IsThree = true;
  if (IsThree) shown = caption::Three;
}

void HandEvaluator::FOUROFKIND(QString& shown) {
  IsFour = false;
  for (int count : FaceCount)
    if (count == 4) IsFour = true;
  if (IsFour) shown = caption::Four;
}

void HandEvaluator::STRAIHGT() {
  IsStraight = false;
  IsRoyal = false;
  // The first window runs from the ace, low, to the five.
  const auto single = [this](int face) { return FaceCount[face] == 1; };
  if (single(kAce) && single(0) && single(1) && single(2) && single(3)) IsStraight = true;
  for (int low = 0; low + 4 <= kAce; ++low) {
    bool window = true;
    for (int face = low; face < low + 5; ++face) window = window && single(face);
    if (!window) continue;
    IsStraight = true;
    if (low + 4 == kAce) IsRoyal = true;
  }
}

int payFor(const QString& shown) {
  static const std::array<std::pair<QString, int>, 9> kTable = {{{caption::Pair, 10},
                                                                 {caption::TwoPairs, 15},
                                                                 {caption::Three, 20},
                                                                 {caption::Four, 30},
                                                                 {caption::FullHouse, 50},
                                                                 {caption::Straight, 60},
                                                                 {caption::Flush, 100},
                                                                 {caption::StraightFlush, 200},
                                                                 {caption::RoyalFlush, 500}}};
  for (const auto& [name, pay] : kTable)
    if (shown == name) return pay;
  return 0;
}

}  // namespace poker
