#pragma once

#include <QString>

namespace poker {

// What the previous hand left to settle at the next New.
struct Pending {
  bool dblPlayed = false;
  bool dblWon = false;
  bool dblLost = false;
  double stake = 0;
  int winAmount = 0;
};

// The money once the previous hand is settled: the stake won or lost when the
// double-up was played, else the hand's win.
double settled(double money, const Pending& pending);

enum class PickOutcome { Won, Lost, Again };
// The chosen double-up card against the dealer's, by rank; equal ranks draw again.
PickOutcome judgePick(const QString& chosenFace, const QString& dealerFace);

}  // namespace poker
