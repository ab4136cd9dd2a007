#pragma once

#include <QString>
#include <array>

#include "poker/cards.h"

namespace poker {

// The hand names, as the table writes them.
namespace caption {
inline const QString Pair = QStringLiteral("שתיים מאותו הסוג");
inline const QString TwoPairs = QStringLiteral("שתי זוגות");
inline const QString Three = QStringLiteral("שלושה מאותו הסוג");
inline const QString Four = QStringLiteral("ארבע מאותו הסוג");
inline const QString FullHouse = QStringLiteral("בית מלא");
inline const QString Straight = QStringLiteral("סטרייט");
inline const QString Flush = QStringLiteral("פלאש");
inline const QString StraightFlush = QStringLiteral("סטרייט פלאש");
inline const QString RoyalFlush = QStringLiteral("מלך פלאש");
}  // namespace caption

// Names a hand. Each step writes its caption over the one before, so the
// hand's name is the last caption written; a hand with no name gets none.
class HandEvaluator {
 public:
  // The hand's name, or the caption it was given when the hand has none.
  QString Result(const Hand& hand, QString shown = {});

  // How many cards show each face, in the order 2 .. 10, J, Q, K, A.
  std::array<int, 13> FaceCount{};
  // The suit of each card.
  std::array<int, kHandSize> SuitHandles{};
  int LowPairs = 0;
  int HighPairs = 0;
  bool IsThree = false;
  bool IsFour = false;
  bool IsStraight = false;
  bool IsRoyal = false;

 private:
  void TWOPAIR(QString& shown);
  void THREEOFKIND(QString& shown);
  void FOUROFKIND(QString& shown);
  void STRAIHGT();
};

// The fixed pay of a hand's name; 0 for no name or any other text.
int payFor(const QString& shown);

}  // namespace poker
