#pragma once

#include <cstdint>

namespace rt {

// Where Rnd draws from: one per program, swapped for scripted draws in tests.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A draw in [0, 1).
  virtual double draw() = 0;
  // Mixes a seed into the running state.
  virtual void mix(double seed) = 0;
};

// The runtime's generator: the same sequence in every run until it is seeded,
// and a seed mixed into the running state, so seeding twice with one clock
// value never repeats a draw.
class Generator : public RandomSource {
 public:
  double draw() override;
  void mix(double seed) override;

 private:
  std::uint64_t next();
  std::uint64_t state_ = 0x5DEECE66D2B7E151ULL;
};

// The runtime's Rnd: 24 bits in [0, 1), so Int(Rnd * n) + 1 always lies in 1..n.
double Rnd();
// Randomize t.
void Randomize(double seed);
// Randomize with no argument: seeded from the clock.
void Randomize();
// The runtime's Timer function: seconds since midnight with their fraction.
double TimerSeconds();

}  // namespace rt
