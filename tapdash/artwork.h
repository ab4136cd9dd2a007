#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace tapdash {
// The game's pictures, drawn rather than shipped.
namespace artwork {

// The square to click: 50 x 50 in sixteen colours, solid red inside a black rim.
QPixmap square();
// The window icon: a red square under a pointer, 32 x 32.
QIcon gameIcon();
// The pointer of a running turn: cross hairs with a red centre.
QCursor turnCursor();

}  // namespace artwork

}  // namespace tapdash
