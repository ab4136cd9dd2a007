#pragma once

#include <QPixmap>

namespace doralune {
// The games' pictures, drawn rather than shipped.
namespace artwork {

// The board's marks: a red X or a red O on light grey, 40 x 40.
QPixmap xMark();
QPixmap oMark();
// The games menu's buttons: a green check mark (play) and a red X (close).
QPixmap playMark();
QPixmap closeMark();
// The product's icon at the given size, for the windows' decorations.
QPixmap logo(int side);

}  // namespace artwork

}  // namespace doralune
