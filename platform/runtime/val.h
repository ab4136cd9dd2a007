#pragma once

#include <QString>

namespace rt {

// The runtime's Val: the number at the start of the text (leading blanks skipped,
// sign, digits, decimal point, exponent); 0 when the text starts with no number.
double Val(const QString& text);

}  // namespace rt
