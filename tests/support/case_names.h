#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace support {

// A test name made of a case's description: letters and digits kept, every other run of
// characters one underscore, so that test lists and filters show no blanks or quotes.
inline std::string testNameOf(const std::string& text) {
  std::string name;
  for (unsigned char c : text) {
    if (std::isalnum(c))
      name += char(c);
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// Names each case of a parameterised suite after its `name` field instead of its index.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return testNameOf(info.param.name);
  }
};

}  // namespace support
