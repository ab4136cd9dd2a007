#pragma once

#include <QString>

namespace tapdash {

// A message box's text and title.
struct Message {
  QString text;
  QString title;
};

}  // namespace tapdash
