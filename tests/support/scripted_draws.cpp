#include "tests/support/scripted_draws.h"

#include <gtest/gtest.h>

namespace support {

namespace {
rt::Services withDraws(rt::RandomSource* source) {
  rt::Services services = rt::services();
  services.random = source;
  return services;
}
}  // namespace

ScriptedDraws::ScriptedDraws(std::vector<double> draws)
    : draws_(draws.begin(), draws.end()), installed_(withDraws(this)) {}

double ScriptedDraws::draw() {
  if (draws_.empty()) {
    ADD_FAILURE() << "Rnd drawn more often than the test scripted";
    return 0;
  }
  double value = draws_.front();
  draws_.pop_front();
  return value;
}

}  // namespace support
