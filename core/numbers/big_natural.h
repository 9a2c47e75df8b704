// Natural numbers of any size, just enough for exact conversions between
// doubles and decimal text: multiplication by small factors and powers of
// ten, shifts, comparison, subtraction and a rounded division. Values stay
// small (a few thousand bits), so the plain schoolbook methods serve.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quellar::detail {

class BigNatural {
 public:
  BigNatural() = default;
  explicit BigNatural(std::uint64_t value);

  bool IsZero() const { return limbs_.empty(); }
  // The number of bits up to and including the leading one; 0 for zero.
  int BitLength() const;
  // The value modulo 2^64.
  std::uint64_t Low64() const;

  // this = this * factor + addend.
  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
  // this = this * 10^exponent. Domain: exponent >= 0.
  void MultiplyByPowerOfTen(int exponent);
  // this = this * 2^bits. Domain: bits >= 0.
  void ShiftLeft(int bits);
  // this = floor(this / 2).
  void ShiftRightOne();
  // this = this - smaller. Domain: smaller <= this.
  void Subtract(const BigNatural& smaller);
  // this = floor(this / divisor); returns the remainder. Domain: divisor > 0.
  std::uint32_t DivideSmall(std::uint32_t divisor);

  // -1, 0 or 1 as a is below, equal to or above b.
  friend int Compare(const BigNatural& a, const BigNatural& b);

 private:
  void Trim();
  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

// numerator / denominator rounded to the nearest natural number, ties to
// even. Domain: denominator nonzero.
BigNatural DivideRounded(BigNatural numerator, const BigNatural& denominator);

// The decimal digits of n, without leading zeros; "0" for zero.
std::string DecimalDigits(BigNatural n);

}  // namespace quellar::detail
