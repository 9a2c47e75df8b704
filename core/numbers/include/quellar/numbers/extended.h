// The 80-bit extended real: sign bit, 15-bit exponent field with bias 16383,
// 64-bit significand with an explicit integer bit. Done in integer
// arithmetic: no long double, no floating-point unit state, identical results
// on every processor.
//
// Every operation rounds its exact result once, to nearest with ties to even
// at a 64-bit significand, through one round-and-pack routine. Results too
// large become infinities; results too small become 80-bit subnormals or zero
// (underflow and inexact are never reported). Infinities, NaNs and zeros
// follow IEEE 754; the one NaN produced is the x87 "real indefinite"
// (sign 1, field 7FFF, significand C000000000000000). An operand whose
// exponent field is nonzero but whose integer bit is clear (an "unnormal")
// is taken at its face value, significand times 2^(field-16383-63).
#pragma once

#include <cstdint>
#include <utility>

namespace quellar {

struct Extended {
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kMaxField = 0x7FFF;
  static constexpr std::uint64_t kIntegerBit = 0x8000000000000000u;

  std::uint16_t sign_exponent = 0;  // bit 15: sign; bits 14..0: biased exponent field
  std::uint64_t significand = 0;    // bit 63: the explicit integer bit

  static constexpr Extended FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
    return Extended{sign_exponent, significand};
  }
  // Exact: every 64-bit magnitude fits the significand.
  static Extended FromMagnitude(bool negative, std::uint64_t magnitude);
  static Extended FromInt64(std::int64_t value);
  // Exact: a double widens without rounding, subnormals included.
  static Extended FromDouble(double value);

  constexpr bool Negative() const { return (sign_exponent & 0x8000u) != 0; }
  constexpr std::uint16_t Field() const { return sign_exponent & 0x7FFFu; }

  friend constexpr bool operator==(const Extended&, const Extended&) = default;
};

// a * b, a / b, a + b, each rounded once. Division by zero gives an infinity
// (0/0 the NaN); callers that must report those conditions test first.
Extended Multiply(Extended a, Extended b);
Extended Divide(Extended a, Extended b);
// {a / c, b / d}: exactly Divide(a, c) and Divide(b, d). When c and d differ
// by a power of two (as 6n and 3n do) they share one reciprocal where the
// processor has no 128-by-64-bit division.
std::pair<Extended, Extended> DividePair(Extended a, Extended b, Extended c, Extended d);
Extended Add(Extended a, Extended b);
Extended Negate(Extended a);

// The double nearest to x, ties to even; overflow gives an infinity,
// gradual underflow a double subnormal or zero.
double RoundToDouble(Extended x);

// The same rounding kept as an extended real: exactly
// Extended::FromDouble(RoundToDouble(x)), without the detour through a double.
Extended RoundToDoublePrecision(Extended x);

// |x| rounded to the nearest integer, ties to even.
// Domain: finite x with |x| < 2^64 - 0.5; outside it the result is unspecified.
std::uint64_t RoundMagnitudeToInteger(Extended x);

}  // namespace quellar
