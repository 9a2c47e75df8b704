// A value reduced to at most 15 significant decimal digits.
#pragma once

#include <cstdint>

#include "quellar/numbers/extended.h"

namespace quellar {

struct DecimalForm {
  static constexpr std::int16_t kInfinityExponent = 32767;
  static constexpr std::int16_t kNaNExponent = -32768;

  // Finite nonzero: the value is 0.d1d2d3... x 10^exponent, d1 nonzero.
  // Zero: 0. Infinity: kInfinityExponent. NaN: kNaNExponent.
  std::int16_t exponent = 0;
  bool negative = false;  // never set for zero or a NaN
  // NUL-terminated; at most 15 digits, never ending in '0'. The array is
  // wider than needed so that 16 bytes may be read from any digit's place.
  char digits[32] = {};
  int digit_count = 0;
};

// x * 10^n with at most three roundings by PowerOfTenTable entries: first by
// 10^(|n| mod 32), then by 10^(32*((|n| div 32) mod 16)), then by
// 10^(512*(|n| div 512)); multiplying for n > 0, dividing for n < 0.
// n = 0 returns x as it is. Domain: |n| < 5120; beyond, x is multiplied
// (n > 0) or divided (n < 0) by an infinity: an infinity or a zero of x's
// sign (a NaN for 0 times infinity).
Extended ScaleByPowerOfTen(Extended x, int n);

// The 15-digit decimal form of x: 18 digits rounded to nearest, then rounded
// half up on the 16th digit alone. Every finite nonzero value gets its true
// decimal exponent, the smallest magnitudes included.
DecimalForm ToDecimalForm(Extended x);

}  // namespace quellar
