#pragma once

#include <QPixmap>

namespace doralune {
// The pictures of the picture buttons, drawn rather than shipped.
namespace pictures {

// A green check mark: confirm, apply.
QPixmap confirm();
// A clock face, with a green dot (turn on) or a red bar (turn off).
QPixmap clockOn();
QPixmap clockOff();
// A door: close the window.
QPixmap close();
// The main menu window's background.
QPixmap menuBackground(int width, int height);
// The update media.
QPixmap diskette();
QPixmap disc();

}  // namespace pictures

}  // namespace doralune
