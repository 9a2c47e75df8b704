#include "quellar/numbers/exact_decimal.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "big_natural.h"

namespace quellar {
namespace {

using detail::BigNatural;

// A finite double as sign, integer significand and binary exponent:
// |x| = significand * 2^exponent.
struct Binary {
  bool negative = false;
  std::uint64_t significand = 0;
  int exponent = 0;
};

Binary Decompose(double x) {
  const auto bits = __builtin_bit_cast(std::uint64_t, x);
  const auto field = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & 0xFFFFFFFFFFFFFu;
  Binary b;
  b.negative = (bits >> 63) != 0;
  b.significand = field != 0 ? fraction | (std::uint64_t{1} << 52) : fraction;
  b.exponent = field != 0 ? field - 1075 : -1074;
  return b;
}

bool Finite(double x) { return ((__builtin_bit_cast(std::uint64_t, x) >> 52) & 0x7FF) != 0x7FF; }

// The decimal digits of |x| / 10^scale rounded to an integer, ties to even.
std::string ScaledDigits(const Binary& b, int scale) {
  BigNatural numerator(b.significand);
  BigNatural denominator(1);
  if (b.exponent >= 0) {
    numerator.ShiftLeft(b.exponent);
  } else {
    denominator.ShiftLeft(-b.exponent);
  }
  if (scale >= 0) {
    denominator.MultiplyByPowerOfTen(scale);
  } else {
    numerator.MultiplyByPowerOfTen(-scale);
  }
  if (Compare(denominator, BigNatural(1)) == 0) return detail::DecimalDigits(std::move(numerator));
  return detail::DecimalDigits(detail::DivideRounded(std::move(numerator), denominator));
}

// Drops trailing zeros after a ".", then a bare ".".
void TrimFraction(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
}

}  // namespace

std::string ExactFixed(double x, int decimals) {
  if (!Finite(x) || decimals < 0 || decimals > 400) return "?";
  const Binary b = Decompose(x);
  std::string digits = ScaledDigits(b, -decimals);
  const auto places = static_cast<std::size_t>(decimals);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  if (places > 0) digits.insert(digits.size() - places, 1, '.');
  return b.negative ? "-" + digits : digits;
}

std::string ExactGeneral(double x, int digits) {
  if (!Finite(x) || digits < 1 || digits > 17) return "?";
  const Binary b = Decompose(x);
  const std::string sign = b.negative ? "-" : "";
  if (b.significand == 0) return sign + "0";
  // A decimal exponent at or below that of |x|: floor(log2|x| * log10(2)),
  // less one for the approximation of log10(2) (78913 / 2^18).
  const int binary_exponent = 63 - std::countl_zero(b.significand) + b.exponent;
  int exponent = ((binary_exponent * 78913) >> 18) - 1;
  const auto count = static_cast<std::size_t>(digits);
  std::string rounded = ScaledDigits(b, exponent - digits + 1);
  while (rounded.size() > count) {
    ++exponent;
    rounded = ScaledDigits(b, exponent - digits + 1);
  }
  std::string text;
  if (exponent >= -4 && exponent < digits) {
    if (exponent >= 0) {
      const auto whole = static_cast<std::size_t>(exponent) + 1;
      text = rounded.substr(0, whole) + "." + rounded.substr(whole);
    } else {
      text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + rounded;
    }
    TrimFraction(text);
    return sign + text;
  }
  text = rounded.substr(0, 1) + "." + rounded.substr(1);
  TrimFraction(text);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  text += exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  return sign + text + std::to_string(magnitude);
}

namespace {

// Significant digits kept exactly; of the rest only whether any is nonzero
// counts. A midpoint between two doubles has at most 767 significant
// digits, so a text whose digits go on past the 800th lies on the same side
// of every midpoint as its first 800 digits followed by a 1.
constexpr std::size_t kKeptDigits = 800;

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// digits * 10^exponent, for significant digits (no leading or trailing
// zero), rounded to the nearest double, ties to even; nullopt beyond the
// range or when it rounds to zero.
std::optional<double> Nearest(std::string_view digits, std::int64_t exponent) {
  const auto count = static_cast<std::int64_t>(digits.size());
  // The value lies in [10^(count - 1 + exponent), 10^(count + exponent)).
  if (count - 1 + exponent >= 309) return std::nullopt;
  if (count + exponent <= -324) return std::nullopt;
  if (FLT_EVAL_METHOD == 0 && count <= 15 && exponent >= -22 && exponent <= 22) {
    // Both operands exact, so the one rounding of the product or quotient
    // is the correct one (the core never leaves rounding to nearest; where
    // doubles are computed in a wider format, the exact path below serves).
    std::uint64_t n = 0;
    for (const char c : digits) n = n * 10 + static_cast<std::uint64_t>(c - '0');
    const auto value = static_cast<double>(n);
    return exponent >= 0 ? value * kExactPowers[exponent] : value / kExactPowers[-exponent];
  }
  BigNatural numerator;
  for (const char c : digits) numerator.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
  BigNatural denominator(1);
  if (exponent >= 0) {
    numerator.MultiplyByPowerOfTen(static_cast<int>(exponent));
  } else {
    denominator.MultiplyByPowerOfTen(static_cast<int>(-exponent));
  }
  // The value's binary exponent: floor(log2(numerator / denominator)).
  int binary = numerator.BitLength() - denominator.BitLength();
  {
    BigNatural a = numerator;
    BigNatural b = denominator;
    (binary >= 0 ? b : a).ShiftLeft(binary >= 0 ? binary : -binary);
    if (Compare(a, b) < 0) --binary;
  }
  if (binary > 1023) return std::nullopt;
  // The weight of the last significand bit: 53 bits, fewer for subnormals.
  int unit = std::max(binary - 52, -1074);
  (unit >= 0 ? denominator : numerator).ShiftLeft(unit >= 0 ? unit : -unit);
  std::uint64_t significand = detail::DivideRounded(std::move(numerator), denominator).Low64();
  if (significand == 0) return std::nullopt;
  if (significand == std::uint64_t{1} << 53) {
    significand >>= 1;
    ++unit;
  }
  std::uint64_t bits = significand;  // a subnormal, or the least normal after a carry
  if (significand >= std::uint64_t{1} << 52) {
    const int field = unit + 52 + 1023;
    if (field >= 0x7FF) return std::nullopt;
    bits = (static_cast<std::uint64_t>(field) << 52) | (significand & 0xFFFFFFFFFFFFFu);
  }
  return __builtin_bit_cast(double, bits);
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> ReadExactDecimal(std::string_view text) {
  std::size_t at = 0;
  const bool negative = at < text.size() && text[at] == '-';
  if (negative) ++at;
  // The mantissa's digits, without the point; the count after the point.
  std::string digits;
  std::int64_t fraction_digits = 0;
  bool point = false;
  std::size_t mantissa_digits = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (Digit(c)) {
      ++mantissa_digits;
      if (point) ++fraction_digits;
      if (c != '0' || !digits.empty()) digits += c;  // no leading zeros
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (mantissa_digits == 0) return std::nullopt;
  std::int64_t exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    const bool exponent_negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    if (at == text.size()) return std::nullopt;
    for (; at < text.size() && Digit(text[at]); ++at) {
      // Beyond a billion the value is out of range whatever the mantissa.
      exponent = std::min<std::int64_t>(exponent * 10 + (text[at] - '0'), 1000000000);
    }
    if (exponent_negative) exponent = -exponent;
  }
  if (at != text.size()) return std::nullopt;
  exponent -= fraction_digits;
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  if (digits.empty()) return negative ? -0.0 : 0.0;
  if (digits.size() > kKeptDigits) {
    // The last digit is nonzero (trailing zeros are gone), so the dropped
    // ones are not all zero: a 1 after the kept digits stands for them.
    exponent += static_cast<std::int64_t>(digits.size() - kKeptDigits - 1);
    digits.resize(kKeptDigits);
    digits += '1';
  }
  const std::optional<double> value = Nearest(digits, exponent);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

}  // namespace quellar
