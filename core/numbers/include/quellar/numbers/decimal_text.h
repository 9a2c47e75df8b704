// Decimal numbers as the designer's boxes, results and reports write and
// read them: fixed notation with the program's decimal separator. The one
// place a design's values become text and text becomes values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quellar/numbers/number_format.h"

namespace quellar {

// x rounded to `decimals` places (0 to 17), correctly (ties to even on the
// exact binary value), in fixed notation with the format's separator; never
// "-0" (a value that rounds to zero is written unsigned). Any finite x of
// magnitude below 1e300; other values give "?".
std::string FormatFixed(double x, int decimals, NumberFormat format);

// The same with trailing zeros (and a bare separator) dropped, the way a
// value is shown in a box for editing: 187.5 at 1 place -> "187,5", 200.0 ->
// "200", -0.04 at 1 place -> "0".
std::string FormatTrimmed(double x, int decimals, NumberFormat format);

// Reads a decimal number as typed: an optional sign, digits with at most one
// decimal separator (the format's, or "." as well), no grouping, no
// exponent; surrounding blanks ignored; "187," reads as 187. nullopt for
// anything else ("", "-", "1.2.3", "abc", "1e5", "1 000") and for a value
// beyond the double range. The nearest double to the decimal text.
std::optional<double> ParseDecimal(std::string_view text, NumberFormat format);

}  // namespace quellar
