#include "platform/runtime/random.h"

#include <bit>

#include "platform/runtime/clock.h"
#include "platform/runtime/services.h"

namespace rt {

std::uint64_t Generator::next() {
  // splitmix64: every state is visited once, and nearby states give unrelated draws.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

double Generator::draw() {
  return double(next() >> 40) / double(1 << 24);
}

void Generator::mix(double seed) {
  state_ ^= std::bit_cast<std::uint64_t>(seed);
  state_ = next();
}

double Rnd() {
  return random().draw();
}

void Randomize(double seed) {
  random().mix(seed);
}

void Randomize() {
  Randomize(TimerSeconds());
}

double TimerSeconds() {
  return clock().now().time().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace rt
