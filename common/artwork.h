#pragma once

#include <QIcon>
#include <QPixmap>

namespace common {
// The suite's pictures, drawn rather than shipped.
namespace artwork {

// The product's icon: a crescent over a clock face, 32 x 32.
QIcon productIcon();
// A banner strip with the product's name.
QPixmap banner(int width, int height);

}  // namespace artwork

}  // namespace common
