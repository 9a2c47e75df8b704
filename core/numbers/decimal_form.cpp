#include "quellar/numbers/decimal_form.h"

#include <bit>
#include <cstring>

#include "exact_operations.h"
#include "power_of_ten_table.h"
#include "round_pack.h"
#include "scaled_digits.h"

namespace quellar {
namespace detail {

std::uint64_t ScaledDigitsByOperations(Extended x, int n) {
  return quellar::RoundMagnitudeToInteger(ScaleByPowerOfTen(x, n));
}

std::uint64_t ScaledDigits(Extended x, int n) {
  if (static_cast<unsigned>(n) < 32 && IsNormal(x)) {
    // One entry of the table, as ScaleByPowerOfTen takes it. Within the
    // domain the product is normal, far from both ends of the range.
    const Unpacked product = ExactProduct(UnpackNormal(x), UnpackNormal(kPowersOfTen[n]));
    const Rounded scaled = RoundToPrecision(product, kExtendedFormat);
    return RoundMagnitudeToInteger(Widen(scaled, kExtendedFormat));
  }
  return ScaledDigitsByOperations(x, n);
}

}  // namespace detail

namespace {

using detail::u128;

constexpr std::uint64_t kTenPow17 = 100000000000000000u;
constexpr std::uint64_t kTenPow18 = 1000000000000000000u;
constexpr std::uint64_t kTenPow15 = 1000000000000000u;
constexpr std::uint64_t kTenPow14 = 100000000000000u;

// The eight decimal digits of value < 10^8, one per byte, the first digit in
// the lowest byte (binary values 0-9, not yet characters).
static_assert(std::endian::native == std::endian::little, "digit bytes are stored little-endian");
std::uint64_t EightDigitBytes(std::uint32_t value) {
  // Lanes of 32 bits: the upper and lower four digits.
  std::uint64_t x = (value / 10000) | (std::uint64_t{value % 10000} << 32);
  // Each 32-bit lane n < 10^4 becomes n / 100 | (n % 100) << 16.
  std::uint64_t high = ((x * 10486) >> 20) & 0x0000007F0000007Fu;
  x = ((x - high * 100) << 16) | high;
  // Each 16-bit lane m < 100 becomes m / 10 | (m % 10) << 8.
  high = ((x * 103) >> 10) & 0x000F000F000F000Fu;
  return ((x - high * 10) << 8) | high;
}

// value / 10 rounded to nearest, ties to even.
std::uint64_t DivideByTenRounded(std::uint64_t value) {
  const std::uint64_t quotient = value / 10;
  const std::uint64_t remainder = value % 10;
  return quotient + ((remainder > 5) | ((remainder == 5) & ((quotient & 1u) != 0)));
}

}  // namespace

DecimalForm ToDecimalForm(Extended x) {
  DecimalForm form;
  const unsigned field = x.Field();
  if (field == 0) return form;  // zeros and subnormals
  if (field == Extended::kMaxField) {
    if (x.significand == Extended::kIntegerBit || (x.significand & Extended::kIntegerBit) == 0) {
      form.exponent = DecimalForm::kInfinityExponent;
      form.negative = x.Negative();
    } else {
      form.exponent = DecimalForm::kNaNExponent;
    }
    return form;
  }
  if (x.significand == 0) return form;  // a pseudo-zero is zero

  // The power of two of the leading significand bit; an unnormal (integer
  // bit clear) counts at its face value.
  const int binary_exponent =
      static_cast<int>(field) - Extended::kBias - std::countl_zero(x.significand);
  // floor(e * 19728 / 2^16) + 1; the shift floors toward minus infinity.
  int exponent = ((binary_exponent * 19728) >> 16) + 1;

  const Extended magnitude = Extended::FromBits(static_cast<std::uint16_t>(field), x.significand);
  std::uint64_t r = detail::ScaledDigits(magnitude, 18 - exponent);
  if (r < kTenPow17) {
    // Among the smallest magnitudes the estimate can be one too high: scale
    // again, so that the 18 digits are all significant.
    --exponent;
    r = detail::ScaledDigits(magnitude, 18 - exponent);
  }
  // The estimate is one too low for about a third of all values: correct
  // it by selection rather than by a branch that would often mispredict.
  const bool nineteen_digits = r >= kTenPow18;
  r = nineteen_digits ? DivideByTenRounded(r) : r;
  exponent += nineteen_digits;

  // Round to 15 digits on the 16th alone, half up: the 16th digit is 5 or
  // more exactly when the last three are 500 or more.
  std::uint64_t top = (r + 500) / 1000;
  // Its first seven digits straight from r, beside top rather than after it.
  std::uint64_t top_high = (r + 500) / 100000000000u;
  if (top == kTenPow15) {
    top = kTenPow14;
    top_high = 1000000;
    ++exponent;
  }

  // top has exactly 15 digits: a zero and seven digits, then eight more.
  constexpr std::uint64_t kZeroChars = 0x3030303030303030u;
  const std::uint64_t first = EightDigitBytes(static_cast<std::uint32_t>(top_high)) >> 8;
  const std::uint64_t last =
      EightDigitBytes(static_cast<std::uint32_t>(top - top_high * 100000000u));
  // Trailing zero digits are the zero bytes at the top of each word.
  const int count =
      last != 0 ? 15 - std::countl_zero(last) / 8 : 7 - (std::countl_zero(first) - 8) / 8;
  const std::uint64_t first_chars = first | (kZeroChars >> 8);
  const std::uint64_t last_chars = last | kZeroChars;
  // The 15 characters and a NUL from the count on, as two words that are
  // stored whole: a reader that loads the same two words gets them straight
  // from the stores, without waiting for them to reach the cache.
  const u128 chars = (u128{last_chars >> 8} << 64) | (first_chars | (last_chars << 56));
  const u128 kept = chars & ((u128{1} << (8 * count)) - 1);
  const auto low = static_cast<std::uint64_t>(kept);
  const auto high = static_cast<std::uint64_t>(kept >> 64);
  std::memcpy(form.digits, &low, 8);
  std::memcpy(form.digits + 8, &high, 8);
  form.digit_count = count;
  form.exponent = static_cast<std::int16_t>(exponent);
  form.negative = x.Negative();
  return form;
}

}  // namespace quellar
