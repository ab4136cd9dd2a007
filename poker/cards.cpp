#include "poker/cards.h"

#include "platform/runtime/random.h"
#include "platform/runtime/val.h"

namespace poker {

namespace {

int wholePart(double value) {
  return int(value);
}

bool sameCard(const Card& a, const Card& b) {
  return a.suit == b.suit && a.face == b.face;
}

bool hasDuplicate(const Hand& hand) {
  for (int a = 0; a < kHandSize; ++a)
    for (int b = a + 1; b < kHandSize; ++b)
      if (sameCard(hand[a], hand[b])) return true;
  return false;
}

// For k from 1 to 4, within it i from 0 to 3: card k against card i, with the
// faces as they stand after every redraw of the pass.
void checkPass(Hand& hand, const Holds& held) {
  for (int k = 1; k < kHandSize; ++k)
    for (int i = 0; i < kHandSize - 1; ++i) {
      if (i == k || !sameCard(hand[i], hand[k])) continue;
      const int redrawn = held[k] && !held[i] ? i : k;
      hand[redrawn].face = drawFace();
    }
}

}  // namespace

QString faceText(int n) {
  switch (n) {
    case 1:
      return QStringLiteral("A");
    case 11:
      return QStringLiteral("J");
    case 12:
      return QStringLiteral("Q");
    case 13:
      return QStringLiteral("K");
    default:
      return QString::number(n);
  }
}

int rankOf(const QString& face) {
  if (face == u"A") return 14;
  if (face == u"K") return 13;
  if (face == u"Q") return 12;
  if (face == u"J") return 11;
  return int(rt::Val(face));
}

QString drawFace() {
  rt::Randomize();
  return faceText(wholePart(float(rt::Rnd()) * 13.0 + 1));
}

int drawSuit() {
  rt::Randomize();
  return drawSuitUnseeded();
}

int drawSuitUnseeded() {
  return wholePart(float(rt::Rnd()) * 4.0);
}

void removeDuplicates(Hand& hand, const Holds& held) {
  while (hasDuplicate(hand)) checkPass(hand, held);
}

}  // namespace poker
