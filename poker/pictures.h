#pragma once

#include <QIcon>
#include <QPixmap>

namespace poker {
// The game's pictures, drawn rather than shipped, 32 x 32 each.
namespace pictures {

enum Suit { Heart = 0, Diamond = 1, Club = 2, Spade = 3 };
enum class Mood { Sad, Smiling, Neutral };

QPixmap suit(int suit);
QPixmap face(Mood mood);
// The window's own icon: two fanned cards.
QIcon tableIcon();

}  // namespace pictures
}  // namespace poker
