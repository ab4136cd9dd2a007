#pragma once

#include <QString>

namespace doralune {
// The built-in tips of the day, numbered 1 to 14.
namespace tips {

constexpr int kCount = 14;

// Tip 13 has two spellings: the one shown when the tip window opens and the one
// its "next" button shows.
enum class Form { AtOpening, Next };

// The tip of that number; the empty text for a number outside 1..14.
QString text(int number, Form form);

}  // namespace tips

}  // namespace doralune
