#include "poker/settlement.h"

#include "poker/cards.h"

namespace poker {

double settled(double money, const Pending& pending) {
  if (!pending.dblPlayed) return money + pending.winAmount;
  if (pending.dblWon) return money + pending.stake;
  if (pending.dblLost) return money - pending.stake;
  return money;
}

PickOutcome judgePick(const QString& chosenFace, const QString& dealerFace) {
  const int chosen = rankOf(chosenFace), dealer = rankOf(dealerFace);
  if (chosen == dealer) return PickOutcome::Again;
  return chosen < dealer ? PickOutcome::Lost : PickOutcome::Won;
}

}  // namespace poker
