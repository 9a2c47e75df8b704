#include "quellar/numbers/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "hardware_extended.h"
#include "quellar/numbers/decimal_form.h"

namespace quellar {
namespace {

struct FormatCase {
  Extended value;
  const char* text;
};

Extended D(double value) { return Extended::FromDouble(value); }

template <std::size_t N>
void ExpectTexts(const FormatCase (&cases)[N]) {
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatGeneral15(c.value, NumberFormat{}), c.text)
        << std::hex << c.value.sign_exponent << ":" << c.value.significand;
  }
}

TEST(FormatGeneral15Test, LaysOutFixedAndScientificNotation) {
  const FormatCase cases[] = {
      {D(0.0), "0"},
      {D(-0.0), "0"},
      {D(0.5), "0.5"},
      {D(-2.5), "-2.5"},
      {D(100), "100"},
      {D(267), "267"},
      // 267 + 612 * 2^-55 = 267.000000000000016986...
      {Extended::FromBits(0x4007, 0x8580000000000264u), "267"},
      {D(296.66666666666669), "296.666666666667"},
      {D(12345.678), "12345.678"},
      {D(1.0 / 3), "0.333333333333333"},
      {D(2.0 / 3), "0.666666666666667"},
      {D(0.001234), "0.001234"},
      {D(0.0001), "0.0001"},
      {D(std::nextafter(0.0001, 0.0)), "0.0001"},
      {D(0.00009), "9E-5"},
      {D(0.00001), "1E-5"},
      {D(1.5e-7), "1.5E-7"},
      {D(999999999999999), "999999999999999"},
      {D(999999999999999.875), "1E15"},
      {D(1e15), "1E15"},
      {D(100000000000000.5), "100000000000001"},
      {D(1234567890123456), "1.23456789012346E15"},
      {D(123456789012345678.0), "1.23456789012346E17"},
      {D(-1e20), "-1E20"},
      {D(1973.167815390535), "1973.16781539054"},
      {D(std::numeric_limits<double>::denorm_min()), "4.94065645841247E-324"},
      {D(std::numeric_limits<double>::min()), "2.2250738585072E-308"},
      {D(std::numeric_limits<double>::max()), "1.79769313486232E308"},
      {D(-std::numeric_limits<double>::max()), "-1.79769313486232E308"},
      {D(9.93408519432939e-265), "9.93408519432939E-265"},
      {D(1e-300), "1E-300"},
      {D(0.1), "0.1"},
      {D(123.456), "123.456"},
      {D(-0.00123), "-0.00123"},
      {D(1e14), "100000000000000"},
      {D(12345678901234.5), "12345678901234.5"},
  };
  ExpectTexts(cases);
}

TEST(FormatGeneral15Test, ReachesBothEndsOfTheExtendedRange) {
  const FormatCase cases[] = {
      {Extended::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFFu), "1.18973149535723E4932"},
      {Extended::FromBits(0x0001, 0x8000000000000000u), "3.36210314311209E-4932"},
      // An unnormal counts at its face value: 2^-16445.
      {Extended::FromBits(0x0001, 0x0000000000000001u), "3.64519953188247E-4951"},
      // Field 0 is zero whatever the significand.
      {Extended::FromBits(0x0000, 0x0000000000000001u), "0"},
      {Extended::FromBits(0x8000, 0x8000000000000000u), "0"},
      // A pseudo-zero, and an unnormal of 3 * 2^(16383 - 16383 - 62) = 0.75.
      {Extended::FromBits(0x1234, 0), "0"},
      {Extended::FromBits(0x3FFF, 0x6000000000000000u), "0.75"},
  };
  ExpectTexts(cases);
}

TEST(FormatGeneral15Test, SpecialValues) {
  const FormatCase cases[] = {
      {D(std::numeric_limits<double>::infinity()), "INF"},
      {D(-std::numeric_limits<double>::infinity()), "-INF"},
      {D(std::numeric_limits<double>::quiet_NaN()), "NAN"},
      {D(-std::numeric_limits<double>::quiet_NaN()), "NAN"},
      {Extended::FromBits(0xFFFF, 0xC000000000000000u), "NAN"},
      {Extended::FromBits(0x7FFF, 0x8000000000000001u), "NAN"},
      // Integer bit clear: an infinity, whatever the rest.
      {Extended::FromBits(0x7FFF, 0), "INF"},
      {Extended::FromBits(0xFFFF, 0x4000000000000000u), "-INF"},
  };
  ExpectTexts(cases);
}

TEST(FormatGeneral15Test, UsesTheSeparatorItIsGiven) {
  const NumberFormat comma{','};
  EXPECT_EQ(FormatGeneral15(D(0.5), comma), "0,5");
  EXPECT_EQ(FormatGeneral15(D(296.66666666666669), comma), "296,666666666667");
  EXPECT_EQ(FormatGeneral15(D(1234567890123456), comma), "1,23456789012346E15");
  EXPECT_EQ(FormatGeneral15(D(100), comma), "100");
  EXPECT_EQ(FormatGeneral15(D(0.5), NumberFormat{'.'}), "0.5");
  std::string text = "X = ";
  AppendGeneral15(D(-0.0625), comma, &text);
  EXPECT_EQ(text, "X = -0,0625");
}

TEST(FormatGeneral15Test, AppendKeepsWhatIsThere) {
  std::string text = "X = ";
  AppendGeneral15(D(-2.5), NumberFormat{}, &text);
  EXPECT_EQ(text, "X = -2.5");
}

// The decimal form that the exact 18 digits of a value give: digits
// "d.ddddddddddddddddd" and exponent as the C library's "%.17e" writes them
// (exact, correctly rounded). Rounding those on the 16th digit alone must
// match ToDecimalForm, unless the 18 exact digits end within one unit of a
// half (...499 or ...500), where the scaled value may round either way;
// then *comparable is false.
struct ReferenceForm {
  std::string digits;
  int exponent = 0;
  bool comparable = false;
};

ReferenceForm FromExactDigits(const char* text) {
  const char* p = text + (text[0] == '-' ? 1 : 0);
  std::string digits;
  digits += p[0];
  digits.append(p + 2, 17);
  ReferenceForm ref;
  ref.exponent = std::atoi(p + 20) + 1;
  const int last3 = std::stoi(digits.substr(15, 3));
  ref.comparable = last3 != 499 && last3 != 500;
  std::uint64_t top = std::stoull(digits.substr(0, 15));
  if (digits[15] >= '5' && ++top == 1000000000000000u) {
    top = 100000000000000u;
    ++ref.exponent;
  }
  ref.digits = std::to_string(top);
  ref.digits.erase(ref.digits.find_last_not_of('0') + 1);
  return ref;
}

void ExpectForm(const DecimalForm& form, const ReferenceForm& ref, bool negative,
                const char* what) {
  ASSERT_EQ(std::string(form.digits), ref.digits) << what;
  ASSERT_EQ(form.digit_count, static_cast<int>(ref.digits.size())) << what;
  ASSERT_EQ(form.exponent, ref.exponent) << what;
  ASSERT_EQ(form.negative, negative) << what;
}

TEST(ToDecimalForm, MatchesExactDigitsAcrossAllDoubles) {
  std::mt19937_64 random(20261215);
  int compared = 0;
  const int draws = testing::DrawCount(300000);
  for (int i = 0; i < draws; ++i) {
    std::uint64_t bits = random();
    if (i % 4 == 0) bits &= 0x800FFFFFFFFFFFFFu | (std::uint64_t{random() % 8} << 52);  // tiny
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value) || value == 0) continue;
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.17e", value);
    const ReferenceForm ref = FromExactDigits(exact);
    if (!ref.comparable) continue;
    ExpectForm(ToDecimalForm(Extended::FromDouble(value)), ref, value < 0, exact);
    ++compared;
  }
  EXPECT_GT(compared, draws * 5 / 6);
}

// The same over the whole extended range, where long double is the 80-bit
// format and the C library prints it exactly. An unnormal must give the
// form of the normal value it equals.
TEST(ToDecimalForm, MatchesExactDigitsAcrossAllExtendedValues) {
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
  std::mt19937_64 random(4932);
  int compared = 0;
  const int draws = testing::DrawCount(100000);
  for (int i = 0; i < draws; ++i) {
    const auto field = static_cast<std::uint16_t>(1 + random() % 0x7FFE);
    // Low bits cleared, so that the value also has an unnormal encoding.
    const int shift = static_cast<int>(random() % 64);
    const std::uint64_t significand =
        (random() | Extended::kIntegerBit) & ~((std::uint64_t{1} << shift) - 1);
    const auto sign = static_cast<std::uint16_t>((random() & 1) << 15);
    const Extended x = Extended::FromBits(static_cast<std::uint16_t>(sign | field), significand);
    long double value = 0;
    std::memcpy(&value, &x.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &x.sign_exponent, 2);
    char exact[80];
    std::snprintf(exact, sizeof exact, "%.17Le", value);
    const ReferenceForm ref = FromExactDigits(exact);
    if (!ref.comparable) continue;
    const DecimalForm form = ToDecimalForm(x);
    ExpectForm(form, ref, sign != 0, exact);
    // The same value as an unnormal: shifted right, the field raised to match.
    if (shift > 0 && field + shift < 0x7FFF) {
      const Extended unnormal = Extended::FromBits(
          static_cast<std::uint16_t>(sign | (field + shift)), significand >> shift);
      ExpectForm(ToDecimalForm(unnormal), ref, sign != 0, exact);
    }
    ++compared;
  }
  EXPECT_GT(compared, draws * 19 / 20);
#else
  GTEST_SKIP() << "long double is not the 80-bit format here";
#endif
}

}  // namespace
}  // namespace quellar
