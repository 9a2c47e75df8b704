#include "quellar/decimal_form.h"

#include <bit>

namespace quellar {
namespace {

constexpr std::uint64_t kTenPow17 = 100000000000000000u;
constexpr std::uint64_t kTenPow18 = 1000000000000000000u;
constexpr std::uint64_t kTenPow15 = 1000000000000000u;
constexpr std::uint64_t kTenPow14 = 100000000000000u;

// |x| * 10^(18 - exponent) rounded to an integer.
std::uint64_t ScaledDigits(Extended magnitude, int exponent) {
  return RoundMagnitudeToInteger(ScaleByPowerOfTen(magnitude, 18 - exponent));
}

// value / 10 rounded to nearest, ties to even.
std::uint64_t DivideByTenRounded(std::uint64_t value) {
  std::uint64_t quotient = value / 10;
  const std::uint64_t remainder = value % 10;
  if (remainder > 5 || (remainder == 5 && (quotient & 1u) != 0)) ++quotient;
  return quotient;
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
  std::uint64_t r = ScaledDigits(magnitude, exponent);
  if (r < kTenPow17) {
    // Among the smallest magnitudes the estimate can be one too high: scale
    // again, so that the 18 digits are all significant.
    --exponent;
    r = ScaledDigits(magnitude, exponent);
  }
  if (r >= kTenPow18) {
    r = DivideByTenRounded(r);
    ++exponent;
  }

  // Round to 15 digits on the 16th alone, half up.
  std::uint64_t top = r / 1000;
  if ((r / 100) % 10 >= 5 && ++top == kTenPow15) {
    top = kTenPow14;
    ++exponent;
  }

  int count = 15;
  while (top % 10 == 0) {
    top /= 10;
    --count;
  }
  for (int i = count - 1; i >= 0; --i) {
    form.digits[i] = static_cast<char>('0' + top % 10);
    top /= 10;
  }
  form.digits[count] = '\0';
  form.digit_count = count;
  form.exponent = static_cast<std::int16_t>(exponent);
  form.negative = x.Negative();
  return form;
}

}  // namespace quellar
