#include "tapdash/square_place.h"

#include <algorithm>
#include <cmath>

namespace tapdash {
namespace {

constexpr int kTopRange = 4000;

int whole(double draw, int range) {
  return range > 0 ? int(std::floor(draw * range)) : 0;
}

}  // namespace

Place squarePlace(double first, double second, int clientWidth, int clientHeight, int width,
                  int height) {
  Place place;
  place.top = whole(first, std::min(kTopRange, clientHeight - height + 1));
  place.left = whole(second, clientWidth - width + 1);
  return place;
}

}  // namespace tapdash
