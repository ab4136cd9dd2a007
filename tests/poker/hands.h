#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

#include "poker/cards.h"

namespace poker {

// A card written as its face and a suit letter: "Kh", "10s", "2c", "Ad".
inline Card card(const QString& text) {
  static const QString kSuits = "hdcs";
  return {text.chopped(1), int(kSuits.indexOf(text.back()))};
}

// Five cards written as "Kh Kd 5c 5s 9h".
inline Hand hand(const QString& text) {
  const QStringList cards = text.split(u' ');
  Hand result;
  for (int i = 0; i < kHandSize; ++i) result[i] = card(cards.at(i));
  return result;
}

inline std::string text(const Hand& cards) {
  static const QString kSuits = "hdcs";
  QStringList shown;
  for (const Card& c : cards)
    shown << c.face + (c.suit == kBlankSuit ? QStringLiteral("-") : QString(kSuits[c.suit]));
  return shown.join(u' ').toStdString();
}

inline void PrintTo(const Card& c, std::ostream* out) {
  *out << c.face.toStdString() << ':' << c.suit;
}

}  // namespace poker
