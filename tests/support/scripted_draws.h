#pragma once

#include <deque>
#include <vector>

#include "platform/runtime/random.h"
#include "platform/runtime/services.h"

namespace support {

// Rnd answers with the given draws, in order, while the object lives; seeds are recorded.
// Running out of draws fails the test.
class ScriptedDraws : public rt::RandomSource {
 public:
  explicit ScriptedDraws(std::vector<double> draws);
  double draw() override;
  void mix(double seed) override { seeds.push_back(seed); }
  int remaining() const { return int(draws_.size()); }

  std::vector<double> seeds;

 private:
  std::deque<double> draws_;
  rt::ScopedServices installed_;
};

}  // namespace support
