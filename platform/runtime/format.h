#pragma once

#include <QString>

#include "platform/runtime/variant.h"

namespace rt {

// The runtime's Format, for the patterns the programs use. Numeric patterns: `0` a digit
// always shown, `#` a digit shown only when needed, `.` the decimal point, `,` between
// digit placeholders groups thousands; other characters are copied. Rounding is half away
// from zero on the decimal digits. Time patterns (h, m or n, s; doubled for two digits)
// take a text "h:m:s". A value that does not fit the pattern is a type mismatch.
QString Format(const Variant& value, const QString& pattern);

}  // namespace rt
