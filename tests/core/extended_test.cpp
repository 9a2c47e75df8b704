// The extended reals on values whose results are known exactly; these run on
// every processor, including those whose long double is another format.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "hardware_extended.h"
#include "quellar/numbers/extended.h"

namespace quellar {
namespace {

constexpr Extended X(std::uint16_t sign_exponent, std::uint64_t significand) {
  return Extended::FromBits(sign_exponent, significand);
}

const Extended kOne = X(0x3FFF, 0x8000000000000000u);
const Extended kTwo = X(0x4000, 0x8000000000000000u);
const Extended kThree = X(0x4000, 0xC000000000000000u);

struct OpCase {
  const char* what;
  Extended result;
  Extended expected;
};

TEST(Extended, OperationsRoundOnceToNearestEven) {
  const Extended smallest_normal = X(0x0001, 0x8000000000000000u);
  const Extended largest = X(0x7FFE, 0xFFFFFFFFFFFFFFFFu);
  const Extended cases_ulp = X(0x3FBF, 0x8000000000000000u);  // 2^-64: half an ulp of 1
  const OpCase cases[] = {
      {"1/3", Divide(kOne, kThree), X(0x3FFD, 0xAAAAAAAAAAAAAAABu)},
      {"2/3", Divide(kTwo, kThree), X(0x3FFE, 0xAAAAAAAAAAAAAAABu)},
      {"-2/3", Divide(kTwo, Negate(kThree)), X(0xBFFE, 0xAAAAAAAAAAAAAAABu)},
      {"0.9 x 1", Multiply(X(0x3FFE, 0xE666666666666666u), kOne), X(0x3FFE, 0xE666666666666666u)},
      {"3 x 3", Multiply(kThree, kThree), X(0x4002, 0x9000000000000000u)},
      {"tie to even stays", Add(kOne, cases_ulp), kOne},
      {"tie to even rounds up", Add(X(0x3FFF, 0x8000000000000001u), cases_ulp),
       X(0x3FFF, 0x8000000000000002u)},
      {"carry into the next binade", Add(X(0x3FFF, 0xFFFFFFFFFFFFFFFFu), cases_ulp),
       X(0x4000, 0x8000000000000000u)},
      {"cancellation is +0", Add(kThree, Negate(kThree)), X(0x0000, 0)},
      {"-0 + -0", Add(X(0x8000, 0), X(0x8000, 0)), X(0x8000, 0)},
      {"overflow", Multiply(largest, kTwo), X(0x7FFF, 0x8000000000000000u)},
      {"gradual underflow", Divide(smallest_normal, kTwo), X(0x0000, 0x4000000000000000u)},
      {"subnormal back to normal", Multiply(X(0x0000, 0x4000000000000000u), kTwo), smallest_normal},
      {"x / 0", Divide(kOne, X(0x8000, 0)), X(0xFFFF, 0x8000000000000000u)},
      {"0 / 0", Divide(X(0, 0), X(0, 0)), X(0xFFFF, 0xC000000000000000u)},
      {"1 from int", Extended::FromInt64(1), kOne},
      {"-2^63 from int", Extended::FromInt64(std::numeric_limits<std::int64_t>::min()),
       X(0xC03E, 0x8000000000000000u)},
      {"2^64-1", Extended::FromMagnitude(false, ~std::uint64_t{0}), X(0x403E, ~std::uint64_t{0})},
      {"0.1 from double", Extended::FromDouble(0.1), X(0x3FFB, 0xCCCCCCCCCCCCD000u)},
      {"smallest subnormal double", Extended::FromDouble(std::numeric_limits<double>::denorm_min()),
       X(0x3BCD, 0x8000000000000000u)},
  };
  for (const OpCase& c : cases) {
    EXPECT_EQ(c.result, c.expected) << c.what;
  }
}

// NaN operands as the x87 unit answers them: quieted, the larger significand
// of two NaNs, and of equal significands the positive NaN, in either order.
TEST(Extended, NaNOperandsPropagateAsOnTheX87Unit) {
  const Extended quiet = X(0x7FFF, 0xC000000000000001u);
  const Extended negative_quiet = X(0xFFFF, 0xC000000000000001u);
  const Extended signalling = X(0x7FFF, 0x8000000000000001u);
  const Extended negative_signalling = X(0xFFFF, 0x8000000000000001u);
  const Extended big_signalling = X(0x7FFF, 0xBFFFFFFFFFFFFFFFu);
  const Extended indefinite = X(0xFFFF, 0xC000000000000000u);
  const OpCase cases[] = {
      {"NaN x 1", Multiply(signalling, kOne), X(0x7FFF, 0xC000000000000001u)},
      {"1 + -NaN", Add(kOne, negative_signalling), X(0xFFFF, 0xC000000000000001u)},
      {"-NaN x NaN", Multiply(negative_quiet, quiet), quiet},
      {"NaN x -NaN", Multiply(quiet, negative_quiet), quiet},
      {"-NaN / NaN", Divide(negative_signalling, signalling), X(0x7FFF, 0xC000000000000001u)},
      {"NaN + -NaN", Add(signalling, negative_signalling), X(0x7FFF, 0xC000000000000001u)},
      {"quiet before signalling", Multiply(big_signalling, indefinite), indefinite},
      {"quiet before signalling, swapped", Add(indefinite, big_signalling), indefinite},
      {"the larger significand", Divide(negative_quiet, indefinite), negative_quiet},
  };
  for (const OpCase& c : cases) {
    EXPECT_EQ(c.result, c.expected) << c.what;
  }
}

// The paired division gives what two divisions give: exact cases, and
// random operands whose divisors share a significand (where it takes its
// own road) or not.
TEST(Extended, PairedDivisionEqualsTwoDivisions) {
  const auto [third, two_thirds] = DividePair(kOne, kOne, kThree, X(0x3FFF, 0xC000000000000000u));
  EXPECT_EQ(third, X(0x3FFD, 0xAAAAAAAAAAAAAAABu));               // 1/3
  EXPECT_EQ(two_thirds, X(0x3FFE, 0xAAAAAAAAAAAAAAABu));          // 1/1.5
  EXPECT_EQ(DividePair(kThree, kOne, kThree, kTwo).first, kOne);  // exact
  EXPECT_EQ(DividePair(kOne, kOne, X(0, 0), kTwo).first, X(0x7FFF, 0x8000000000000000u));
  std::mt19937_64 random(20261215);
  const int draws = testing::DrawCount(200000);
  for (int i = 0; i < draws; ++i) {
    const auto field = [&random] {
      return static_cast<std::uint16_t>(0x3FFF - 200 + random() % 400);
    };
    const Extended a = X(field(), random() | Extended::kIntegerBit);
    const Extended b = X(static_cast<std::uint16_t>(field() | (random() & 0x8000)),
                         random() | Extended::kIntegerBit);
    const Extended c = X(field(), random() | Extended::kIntegerBit);
    const Extended d = X(static_cast<std::uint16_t>(field() | (random() & 0x8000)),
                         i % 2 == 0 ? c.significand : random() | Extended::kIntegerBit);
    const auto [a_over_c, b_over_d] = DividePair(a, b, c, d);
    ASSERT_EQ(a_over_c, Divide(a, c)) << i;
    ASSERT_EQ(b_over_d, Divide(b, d)) << i;
  }
}

TEST(Extended, NarrowingToDoubleRoundsToNearestEven) {
  const double one_ulp_up = __builtin_bit_cast(double, __builtin_bit_cast(std::uint64_t, 1.0) + 1);
  const struct {
    Extended in;
    double out;
  } cases[] = {
      {X(0x3FFF, 0x8000000000000400u), 1.0},            // 1 + 2^-53: tie, stays even
      {X(0x3FFF, 0x8000000000000401u), one_ulp_up},     // just above the tie
      {X(0x3FFF, 0x8000000000000C00u), 1.0 + 0x1p-51},  // 1 + 3*2^-53: tie, rounds up
      {X(0x3FFD, 0xAAAAAAAAAAAAAAABu), 1.0 / 3.0},
      {X(0x43FE, 0xFFFFFFFFFFFFFC00u), std::numeric_limits<double>::infinity()},
      {X(0x3BCC, 0x8000000000000001u), std::numeric_limits<double>::denorm_min()},
      {X(0x3BCC, 0x8000000000000000u), 0.0},  // half the smallest subnormal: tie to zero
  };
  for (const auto& c : cases) {
    EXPECT_EQ(__builtin_bit_cast(std::uint64_t, RoundToDouble(c.in)),
              __builtin_bit_cast(std::uint64_t, c.out))
        << std::hex << c.in.sign_exponent << ":" << c.in.significand;
  }
}

// The short road that keeps a double-rounded value extended must agree with
// the long one through a double, across the double's range and its edges.
TEST(Extended, RoundingToDoublePrecisionEqualsTheRoundTripThroughADouble) {
  const std::uint64_t seed = 20261215;
  std::mt19937_64 random(seed);
  int failures = 0;
  const int draws = testing::DrawCount(200000);
  for (int i = 0; i < draws; ++i) {
    const auto field = static_cast<std::uint16_t>(Extended::kBias - 1100 + random() % 2200);
    const std::uint64_t tail = random() % 4 == 0 ? 0x400u << (random() % 2) : random() % 0x800;
    const Extended x = X(static_cast<std::uint16_t>(field | (random() & 1 ? 0x8000 : 0)),
                         ((random() | Extended::kIntegerBit) & ~std::uint64_t{0x7FF}) | tail);
    const Extended via_double = Extended::FromDouble(RoundToDouble(x));
    if (RoundToDoublePrecision(x) != via_double && ++failures <= 5) {
      ADD_FAILURE() << "seed " << seed << ": " << std::hex << x.sign_exponent << ":"
                    << x.significand;
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(RoundToDoublePrecision(X(0x8000, 0)), X(0x8000, 0));
}

TEST(Extended, RoundingToAnIntegerTiesToEven) {
  const struct {
    Extended in;
    std::uint64_t out;
  } cases[] = {
      {X(0x4000, 0xA000000000000000u), 2},  // 2.5
      {X(0x4000, 0xE000000000000000u), 4},  // 3.5
      {X(0xC000, 0xE000000000000000u), 4},  // -3.5: the magnitude
      {X(0x3FFE, 0x8000000000000000u), 0},  // 0.5
      {X(0x3FFE, 0x8000000000000001u), 1},  // just above 0.5
      {X(0x3FFD, 0xFFFFFFFFFFFFFFFFu), 0},  // just below 0.5
      {X(0x403E, 0xFFFFFFFFFFFFFFFFu), ~std::uint64_t{0}},
      {X(0x403A, 0xDE0B6B3A763FFFF8u), 1000000000000000000u},  // 10^18 - 0.5: to the even 10^18
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundMagnitudeToInteger(c.in), c.out) << std::hex << c.in.significand;
  }
}

}  // namespace
}  // namespace quellar
