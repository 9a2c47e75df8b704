// The wing calculation's short road against its general road through the
// public operations, bit for bit, and both against the x87 unit where long
// double is the 80-bit format. Random draws print their seed; rerun with
// QUELLAR_SEED=<seed> to replay a failure.
#include <gtest/gtest.h>

#include <cfloat>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cg_values.h"
#include "hardware_extended.h"

namespace quellar::detail {
namespace {

using testing::FromHardware;
using testing::Hex;
using testing::Seed;

std::string Describe(const CgInputs& in) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "R=%d P=%d T=%d (seed %" PRIu64 ")", in.root, in.tip, in.sweep,
                Seed());
  return buf;
}

// Inputs from every corner: the whole 32-bit range, small values of both
// signs (equal exponents, cancellations, carries), realistic wings, and the
// extremes crossed with each other.
std::vector<CgInputs> Draws() {
  std::mt19937_64 rng(Seed());
  std::vector<CgInputs> draws;
  const auto any = [&rng] { return static_cast<std::int32_t>(static_cast<std::uint32_t>(rng())); };
  const auto small = [&rng] { return static_cast<std::int32_t>(rng() % 2001) - 1000; };
  const int count = testing::DrawCount(200000);
  for (int i = 0; i < count; ++i) draws.push_back({any(), any(), any()});
  for (int i = 0; i < count; ++i) draws.push_back({small(), small(), small()});
  for (int i = 0; i < count; ++i) {
    const auto root = static_cast<std::int32_t>(120 + rng() % 331);
    draws.push_back({root, static_cast<std::int32_t>(40 + rng() % static_cast<unsigned>(root - 39)),
                     static_cast<std::int32_t>(rng() % 481) - 60});
  }
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const std::int32_t corners[] = {kMin, kMin + 1, -3, -2, -1, 0, 1, 2, 3, kMax - 1, kMax};
  for (std::int32_t a : corners) {
    for (std::int32_t b : corners) {
      for (std::int32_t c : corners) draws.push_back({a, b, c});
    }
  }
  return draws;
}

TEST(CgValuesTest, ShortRoadAgreesWithTheOperationsBitForBit) {
  std::printf("seed %" PRIu64 " (QUELLAR_SEED to replay)\n", Seed());
  int short_road = 0;
  const std::vector<CgInputs> draws = Draws();
  for (const CgInputs& in : draws) {
    CgValues reference;
    CgError reference_error;
    const bool computed = ComputeCgValuesByOperations(in, &reference, &reference_error);
    CgValues fast;
    if (ComputeCgValuesShortRoad(in, &fast)) {
      ++short_road;
      ASSERT_TRUE(computed) << Describe(in);
      ASSERT_EQ(Hex(fast.normal), Hex(reference.normal)) << Describe(in);
      ASSERT_EQ(Hex(fast.forward), Hex(reference.forward)) << Describe(in);
    } else {
      // Only what lies outside its domain is left to the general road.
      const std::int64_t a = in.root;
      const std::int64_t b = in.tip;
      ASSERT_TRUE(a + b == 0 || a + 2 * b == 0 || in.sweep == 0 ||
                  (reference.normal.significand == 0 && computed))
          << Describe(in);
    }
    // Whichever road it takes, the calculation answers as the operations do.
    CgValues answered;
    CgError error;
    ASSERT_EQ(ComputeCgValues(in, &answered, &error), computed) << Describe(in);
    if (computed) {
      ASSERT_EQ(Hex(answered.normal), Hex(reference.normal)) << Describe(in);
      ASSERT_EQ(Hex(answered.forward), Hex(reference.forward)) << Describe(in);
    } else {
      ASSERT_EQ(error.kind, reference_error.kind) << Describe(in);
      ASSERT_EQ(error.message, reference_error.message) << Describe(in);
    }
  }
  // The short road is what nearly every wing takes.
  EXPECT_GT(short_road, static_cast<int>(draws.size()) * 9 / 10);
}

TEST(CgValuesTest, ExactCancellationLeavesTheShortRoadForAPositiveZero) {
  // R = 2, P = 0, T = -1: T (R + 2P) / 3(R + P) and R^2 / 6R are both 1/3,
  // rounded alike, so X cancels exactly.
  const CgInputs in{2, 0, -1};
  CgValues values;
  EXPECT_FALSE(ComputeCgValuesShortRoad(in, &values));
  CgError error;
  ASSERT_TRUE(ComputeCgValues(in, &values, &error));
  EXPECT_EQ(Hex(values.normal), Hex(Extended{}));
  EXPECT_EQ(Hex(values.forward), Hex(Extended{}));
}

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
// The calculation as written with long double on the x87 unit at 64-bit
// precision: each quotient and X stored to a double, F kept extended.
TEST(CgValuesTest, MatchesTheX87Unit) {
  std::printf("seed %" PRIu64 " (QUELLAR_SEED to replay)\n", Seed());
  for (const CgInputs& in : Draws()) {
    const std::int64_t a = in.root;
    const std::int64_t b = in.tip;
    const std::int64_t c = in.sweep;
    if (a + b == 0) continue;
    const std::uint64_t nq = static_cast<std::uint64_t>(a * a) + static_cast<std::uint64_t>(a * b) +
                             static_cast<std::uint64_t>(b * b);
    const auto sum = static_cast<long double>(a + b);
    const auto q = static_cast<double>(static_cast<long double>(nq) / (6.0L * sum));
    const auto s = static_cast<double>(static_cast<long double>(a + 2 * b) / (3.0L * sum));
    const auto x = static_cast<double>(static_cast<long double>(c) * s + q);
    const long double f = (x < 0 ? 1.1L : 0.9L) * x;

    CgValues values;
    CgError error;
    ASSERT_TRUE(ComputeCgValues(in, &values, &error)) << Describe(in);
    ASSERT_EQ(Hex(values.normal), Hex(Extended::FromDouble(x))) << Describe(in);
    ASSERT_EQ(Hex(values.forward), Hex(FromHardware(f))) << Describe(in);
  }
}
#endif

}  // namespace
}  // namespace quellar::detail
