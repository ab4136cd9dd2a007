#pragma once

namespace tapdash {

struct Place {
  int left = 0;
  int top = 0;
};

// Where the square jumps, in twips, from two successive draws in [0, 1): the top from the
// first, the left from the second, so that the whole square lies inside the client area.
// The top keeps its range of 0..3999 where the window is high enough.
Place squarePlace(double first, double second, int clientWidth, int clientHeight, int width,
                  int height);

}  // namespace tapdash
