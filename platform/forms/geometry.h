#pragma once

#include <QRect>

namespace rt {

// Positions and sizes are in twips: 15 make one pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

constexpr int toPixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
constexpr int toTwips(int pixels) {
  return pixels * kTwipsPerPixel;
}

// Left, top, width and height in twips, inside the container's client area.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  QRect pixels() const {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
  }
};

}  // namespace rt
