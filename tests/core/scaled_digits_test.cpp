// The short road of decimal scaling against the operations it stands for,
// bit for bit, over the values that get texts and over products that land
// near a half, where the two roundings decide the digits. Random draws print
// their seed; rerun with QUELLAR_SEED=<seed> to replay a failure.
#include "scaled_digits.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <random>

#include "hardware_extended.h"
#include "power_of_ten_table.h"
#include "quellar/numbers/extended.h"

namespace quellar::detail {
namespace {

using testing::Hex;
using testing::Seed;

void ExpectSameDigits(Extended x, int n) {
  ASSERT_EQ(ScaledDigits(x, n), ScaledDigitsByOperations(x, n))
      << Hex(x) << " * 10^" << n << " (seed " << Seed() << ")";
}

TEST(ScaledDigitsTest, ShortRoadAgreesWithTheOperations) {
  std::printf("seed %" PRIu64 " (QUELLAR_SEED to replay)\n", Seed());
  std::mt19937_64 rng(Seed());
  const int draws = testing::DrawCount(300000);
  for (int i = 0; i < draws; ++i) {
    // Any significand, exponents from about 10^-13 to 10^18, and the two
    // scalings that bring such a value to 18 or 19 digits.
    const auto field = static_cast<std::uint16_t>(Extended::kBias - 45 + rng() % 106);
    const Extended x = Extended::FromBits(field, rng() | Extended::kIntegerBit);
    const int binary_exponent = field - Extended::kBias;
    const int decimal_exponent = ((binary_exponent * 19728) >> 16) + 1;
    for (int n : {18 - decimal_exponent, 17 - decimal_exponent}) {
      if (n >= 0) ExpectSameDigits(x, n);
    }
  }
  for (int i = 0; i < draws; ++i) {
    // (k + 1/2) / 10^n: the scaled value lies within rounding of a half.
    const int n = static_cast<int>(rng() % 28);  // 10^n exact
    const std::uint64_t k = rng() >> (1 + rng() % 8);
    const Extended twice = Multiply(Extended::FromMagnitude(false, 2), kPowersOfTen[n]);
    const Extended x = Divide(Extended::FromMagnitude(false, 2 * k + 1), twice);
    ExpectSameDigits(x, n);
    ExpectSameDigits(x, n + 1);
  }
  // Off the short road: unnormals, zero, and scalings by more than one entry.
  ExpectSameDigits(Extended::FromBits(Extended::kBias + 3, 0x4000000000000000u), 15);
  ExpectSameDigits(Extended{}, 18);
  ExpectSameDigits(Extended::FromBits(Extended::kBias - 200, 0xC000000000000000u), 75);
  ExpectSameDigits(Extended::FromBits(Extended::kBias + 100, 0xC000000000000000u), -12);
}

}  // namespace
}  // namespace quellar::detail
