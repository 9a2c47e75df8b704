// The integer that a value's decimal digits are read from.
#pragma once

#include <cstdint>

#include "quellar/numbers/extended.h"

namespace quellar::detail {

// |x| * 10^n rounded to a 64-bit significand, then to the nearest integer,
// ties to even. Domain: finite x, |n| < 5120, and a result below 2^64 - 0.5
// (outside it the result is unspecified). For a normal x and 0 <= n < 32,
// one power-of-ten entry, nearly every value that gets a text, it takes a
// short road: the exact product rounded twice, nothing packed between.
std::uint64_t ScaledDigits(Extended x, int n);

// The same through ScaleByPowerOfTen and RoundMagnitudeToInteger: the
// reference that the short road is checked against.
std::uint64_t ScaledDigitsByOperations(Extended x, int n);

}  // namespace quellar::detail
