#pragma once

#include <QString>
#include <array>

namespace poker {

inline constexpr int kBlankSuit = -1;
inline constexpr int kHandSize = 5;

// A card as the table shows it: its face text and the index of its suit picture.
// A blank card has no picture and no face, and matches no suited card.
struct Card {
  QString face;
  int suit = kBlankSuit;

  bool operator==(const Card&) const = default;
};

using Hand = std::array<Card, kHandSize>;
using Holds = std::array<bool, kHandSize>;

// 1 "A", 2 to 10 their digits, 11 "J", 12 "Q", 13 "K".
QString faceText(int n);
// The ace high: "A" 14, "K" 13, "Q" 12, "J" 11, the number faces their value.
int rankOf(const QString& face);

// One face, the generator re-seeded from the clock first.
QString drawFace();
// One suit index, the generator re-seeded from the clock first.
int drawSuit();
// One suit index from the running generator, not re-seeded.
int drawSuitUnseeded();

// Gives a new face to one card of every pair of identical cards until none is
// left. Of a pair the later-met card is redrawn as the check meets them (never
// card 0 when nothing is held); of a pair with one held card, the other one.
void removeDuplicates(Hand& hand, const Holds& held);

}  // namespace poker
