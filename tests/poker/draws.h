#pragma once

#include <QString>
#include <vector>

#include "poker/cards.h"

namespace poker {

// The Rnd value that draws the face `face` ("A" .. "K").
inline double faceDraw(const QString& face) {
  for (int n = 1; n <= 13; ++n)
    if (faceText(n) == face) return (n - 0.5) / 13;
  return -1;
}

// The Rnd value that draws the suit index `suit`.
inline double suitDraw(int suit) {
  return (suit + 0.5) / 4;
}

// The draws of a deal of these cards: five suits, then five faces.
inline std::vector<double> dealDraws(const Hand& cards) {
  std::vector<double> draws;
  for (const Card& c : cards) draws.push_back(suitDraw(c.suit));
  for (const Card& c : cards) draws.push_back(faceDraw(c.face));
  return draws;
}

}  // namespace poker
