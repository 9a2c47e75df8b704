// The exact decimal conversions against the standard library's <charconv>
// (here libstdc++, which has it; where the library has no floating-point
// <charconv>, as the WebAssembly build's libc++, against the C library's
// printf and strtod, which convert exactly too): random doubles of the whole
// range, random decimal texts of up to 25 digits, and texts on, just above
// and just below the midpoints between neighbouring doubles. Random draws
// print their seed; rerun with QUELLAR_SEED=<seed> to replay a failure.
#include "quellar/numbers/exact_decimal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "hardware_extended.h"

namespace quellar {
namespace {

using testing::Seed;

#if defined(__cpp_lib_to_chars)

std::string ToCharsFixed(double x, int decimals) {
  char buffer[800];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
  return error == std::errc() ? std::string(buffer, end) : "(to_chars failed)";
}

std::string ToCharsGeneral(double x, int digits) {
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, digits);
  return error == std::errc() ? std::string(buffer, end) : "(to_chars failed)";
}

// What from_chars makes of the whole text: a finite double or nothing.
std::optional<double> FromChars(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

#else

// to_chars with a precision is printf's %.*f and %.*g in the "C" locale.
std::string Printed(const char* format, int precision, double x) {
  char buffer[800];
  const int n = std::snprintf(buffer, sizeof buffer, format, precision, x);
  return n > 0 && n < static_cast<int>(sizeof buffer)
             ? std::string(buffer, static_cast<std::size_t>(n))
             : "(snprintf failed)";
}

std::string ToCharsFixed(double x, int decimals) { return Printed("%.*f", decimals, x); }

std::string ToCharsGeneral(double x, int digits) { return Printed("%.*g", digits, x); }

// What from_chars would make of the whole text: strtod's value of a text
// from_chars reads (no blank, "+", hexadecimal or name ahead of it), nothing
// when it is infinite or a nonzero text rounds to zero.
std::optional<double> FromChars(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789.-+eE") != std::string::npos ||
      text[0] == '+')
    return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  const std::string digits = text.substr(0, text.find_first_of("eE"));
  if (value == 0 && digits.find_first_of("123456789") != std::string::npos) return std::nullopt;
  return value;
}

#endif

std::string Bits(std::optional<double> x) {
  if (!x) return "none";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%016" PRIX64, __builtin_bit_cast(std::uint64_t, *x));
  return buf;
}

void ExpectReadsLikeFromChars(const std::string& text) {
  EXPECT_EQ(Bits(ReadExactDecimal(text)), Bits(FromChars(text))) << '"' << text << '"';
}

// A finite double of any magnitude: random bits, half of them with the
// exponent drawn near zero so that fixed notation keeps digits.
double RandomDouble(std::mt19937_64& rng) {
  for (;;) {
    std::uint64_t bits = rng();
    if ((bits & 1u) != 0) {
      const std::uint64_t field = 1023 - 40 + rng() % 80;
      bits = (bits & 0x800FFFFFFFFFFFFFu) | (field << 52);
    }
    const double x = __builtin_bit_cast(double, bits);
    if (std::isfinite(x)) return x;
  }
}

TEST(ExactDecimal, FixedRoundsTheExactBinaryValueTiesToEven) {
  // Values that lie exactly on a tie, and others just beside one: these
  // hold for the exact values whatever any library does.
  struct Case {
    double x;
    int decimals;
    const char* text;
  } const cases[] = {
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {-2.5, 0, "-2"},
      {0.5, 0, "0"},
      {1.5, 0, "2"},
      {0.0625, 3, "0.062"},
      {1e23, 0, "99999999999999991611392"},
      {0.1, 17, "0.10000000000000001"},
      {0.15, 1, "0.1"},  // 0.1499999999999999944...
      {0.35, 1, "0.3"},
      {2.675, 2, "2.67"},
      {-0.0, 3, "-0.000"},
      {-0.001, 2, "-0.00"},
      {5e-324, 17, "0.00000000000000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExactFixed(c.x, c.decimals), c.text) << c.x << " at " << c.decimals;
    EXPECT_EQ(ToCharsFixed(c.x, c.decimals), c.text) << "to_chars: " << c.x;
  }
  EXPECT_EQ(ExactFixed(std::numeric_limits<double>::infinity(), 2), "?");
  EXPECT_EQ(ExactFixed(std::nan(""), 2), "?");
  EXPECT_EQ(ExactFixed(1.0, -1), "?");
}

TEST(ExactDecimal, FixedAndGeneralWriteWhatToCharsWrites) {
  std::printf("seed %" PRIu64 " (QUELLAR_SEED to replay)\n", Seed());
  std::mt19937_64 rng(Seed());
  // Short binary fractions k / 2^j land on ties at some place.
  const auto tie_prone = [&rng] {
    const auto k = static_cast<double>(static_cast<std::int64_t>(rng() % 2000001) - 1000000);
    return std::ldexp(k, -static_cast<int>(rng() % 20));
  };
  const double extremes[] = {0.0,
                             -0.0,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             9999.5,
                             0.00099995,
                             999.95,
                             1e16,
                             1e17 - 16};
  for (const double x : extremes) {
    for (int places = 0; places <= 17; ++places) {
      ASSERT_EQ(ExactFixed(x, places), ToCharsFixed(x, places)) << x << " at " << places;
      if (places > 0) {
        ASSERT_EQ(ExactGeneral(x, places), ToCharsGeneral(x, places)) << x;
      }
    }
  }
  for (int i = 0, draws = testing::DrawCount(20000); i < draws; ++i) {
    const double x = i % 2 == 0 ? RandomDouble(rng) : tie_prone();
    const int places = static_cast<int>(rng() % 18);
    ASSERT_EQ(ExactFixed(x, places), ToCharsFixed(x, places))
        << "x = " << Bits(x) << " at " << places << " places (seed " << Seed() << ")";
    const int digits = 1 + static_cast<int>(rng() % 17);
    ASSERT_EQ(ExactGeneral(x, digits), ToCharsGeneral(x, digits))
        << "x = " << Bits(x) << " to " << digits << " digits (seed " << Seed() << ")";
  }
}

TEST(ExactDecimal, ReadsTheTextsFromCharsReads) {
  const char* const texts[] = {
      "0", "-0", "00001", "1", ".5", "5.", "-.5", "1E-02", "1.0E-02", "1e+5", "1e-5", "0e999999",
      "1e400", "1e-400", "4e-324", "2e-324", "1e-2147483649", "1e2147483648",
      "1.7976931348623157e308", "1.7976931348623159e308",
      "0.000000000000000000000000000000000000000000000000001",
      // Not numbers, or not numbers all through.
      "", "-", ".", "-.", "+1", "--1", "-+1", "1e", "1e+", "1e-", "e5", ".e5", "1.2.3", "1e5.5",
      " 1", "1 ", "inf", "-infinity", "nan", "0x10", "1d5", "1_0", "1,5", "١"};
  for (const char* text : texts) ExpectReadsLikeFromChars(text);
}

// "d.ddd...e<exponent>" with `count` random digits, the first nonzero.
std::string RandomText(std::mt19937_64& rng) {
  const int count = 1 + static_cast<int>(rng() % 25);
  std::string text;
  if (rng() % 4 == 0) text += '-';
  const auto point = static_cast<int>(rng() % static_cast<std::uint64_t>(count + 1));
  for (int i = 0; i < count; ++i) {
    if (i == point) text += '.';
    text += static_cast<char>('0' + (i == 0 && rng() % 8 != 0 ? 1 + rng() % 9 : rng() % 10));
  }
  if (rng() % 3 != 0) {
    text += rng() % 2 == 0 ? 'e' : 'E';
    // Mostly within the range, sometimes just beyond either end.
    text += std::to_string(static_cast<int>(rng() % 680) - 345);
  }
  return text;
}

TEST(ExactDecimal, ReadsRandomTextsLikeFromChars) {
  std::printf("seed %" PRIu64 " (QUELLAR_SEED to replay)\n", Seed());
  std::mt19937_64 rng(Seed());
  for (int i = 0, draws = testing::DrawCount(50000); i < draws; ++i) {
    const std::string text = RandomText(rng);
    ASSERT_EQ(Bits(ReadExactDecimal(text)), Bits(FromChars(text)))
        << '"' << text << "\" (seed " << Seed() << ")";
  }
}

// Whether long double holds every midpoint between two neighbouring doubles
// (the 80-bit format and binary128 do).
constexpr bool kLongDoubleHoldsMidpoints =
    LDBL_MANT_DIG > DBL_MANT_DIG&& LDBL_MIN_EXP < DBL_MIN_EXP - DBL_MANT_DIG;

// The exact value of such a long double as significant digits and the
// exponent of the first: "d.ddd...e<exponent>" with no trailing zeros.
std::string ExactText(long double x) {
  char buffer[1200];
#if defined(__cpp_lib_to_chars)
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 800);
  std::string text(buffer, end);
#else
  std::snprintf(buffer, sizeof buffer, "%.800Le", x);
  std::string text(buffer);
#endif
  const std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + text.substr(e);
}

TEST(ExactDecimal, ReadsMidpointsBetweenDoublesLikeFromChars) {
  if (!kLongDoubleHoldsMidpoints) GTEST_SKIP() << "needs a long double wider than double";
  std::printf("seed %" PRIu64 " (QUELLAR_SEED to replay)\n", Seed());
  std::mt19937_64 rng(Seed());
  const auto check_around = [](double low) {
    // Above the largest double, the midpoint to where the next would be.
    const double high = std::nextafter(low, std::numeric_limits<double>::infinity());
    const long double middle = std::isfinite(high)
                                   ? (static_cast<long double>(low) + high) / 2
                                   : static_cast<long double>(low) + std::ldexp(1.0L, 970);
    const std::string exact = ExactText(middle);
    const std::size_t e = exact.find('e');
    const std::string mantissa = exact.substr(0, e);
    const std::string exponent = exact.substr(e);
    ExpectReadsLikeFromChars(exact);
    // Just above: a 1 far beyond the midpoint's last digit, past the
    // digits any reader needs to keep exactly; just below: the last digit
    // lowered and nines after it.
    std::string above = mantissa;
    if (above.find('.') == std::string::npos) above += '.';
    ExpectReadsLikeFromChars(above + std::string(900, '0') + "1" + exponent);
    ExpectReadsLikeFromChars(above + std::string(900, '0') + exponent);
    std::string below = mantissa;
    if (below.back() != '.' && below.size() > 2) {
      below.back() = static_cast<char>(below.back() - 1);
      ExpectReadsLikeFromChars(below + "999999999999" + exponent);
    }
    // Cut to 17 to 25 significant digits.
    for (std::size_t keep = 18; keep <= 26 && keep < mantissa.size(); keep += 2)
      ExpectReadsLikeFromChars(mantissa.substr(0, keep) + exponent);
  };
  check_around(std::numeric_limits<double>::max());  // the midpoint to infinity
  check_around(0.0);                                 // half the least subnormal
  check_around(std::numeric_limits<double>::denorm_min());
  check_around(std::nextafter(std::numeric_limits<double>::min(), 0.0));
  check_around(1.0);
  check_around(std::nextafter(1.0, 0.0));
  check_around(9007199254740992.0);  // 2^53, where the spacing doubles
  for (int i = 0, draws = testing::DrawCount(3000); i < draws && !::testing::Test::HasFailure();
       ++i) {
    double low = std::fabs(RandomDouble(rng));
    if (low == std::numeric_limits<double>::max()) continue;
    check_around(low);
  }
  if (::testing::Test::HasFailure()) std::printf("failed with seed %" PRIu64 "\n", Seed());
}

}  // namespace
}  // namespace quellar
