// Differential test of the software extended reals against the x87 unit,
// where long double is the 80-bit format and runs at 64-bit precision with
// round to nearest (the process default on x86-64 Linux, which nothing here
// changes). Every failure prints its operands and the seed; rerun with
// QUELLAR_SEED=<seed> to replay it.
#include <gtest/gtest.h>

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "hardware_extended.h"
#include "quellar/numbers/extended.h"

namespace quellar {
namespace {

using testing::DrawCount;
using testing::FromHardware;
using testing::Hex;
using testing::kHardwareIsExtended;
using testing::Seed;
using testing::ToHardware;

// Operands drawn to reach the awkward places: significands with long runs of
// ones or zeros (ties, carries into the next binade), exponents near the
// bias (where the calculation lives), near both ends of the range (overflow,
// subnormal results), subnormal operands, zeros, infinities and NaNs.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

  std::uint64_t Bits() { return rng_(); }

  std::uint64_t Significand() {
    switch (rng_() % 8) {
      case 0:  // few significant bits: exact products, ties on addition
        return Extended::kIntegerBit | (rng_() << (rng_() % 64)) >> (rng_() % 64 | 1);
      case 1:  // all ones, less a little: carries into the next binade
        return ~std::uint64_t{0} - (rng_() % 4);
      case 2:  // a power of two, plus a little
        return Extended::kIntegerBit + (rng_() % 4);
      case 3: {  // random, with trailing zeros
        const unsigned zeros = static_cast<unsigned>(rng_() % 63);
        return (rng_() | Extended::kIntegerBit) >> zeros << zeros;
      }
      default:
        return rng_() | Extended::kIntegerBit;
    }
  }

  std::uint16_t Field() {
    switch (rng_() % 10) {
      case 0:
        return static_cast<std::uint16_t>(1 + rng_() % 80);  // smallest normals
      case 1:
        return static_cast<std::uint16_t>(0x7FFE - rng_() % 80);  // largest finite
      case 2:
        return static_cast<std::uint16_t>(1 + rng_() % 0x7FFE);  // anywhere
      default:  // within 2^±(4950*log2(10)+70) of one: the values the core reaches
        return static_cast<std::uint16_t>(Extended::kBias - 16500 / 2 + rng_() % 16500);
    }
  }

  Extended Finite() {
    const auto sign = static_cast<std::uint16_t>(rng_() & 1 ? 0x8000 : 0);
    const std::uint64_t roll = rng_() % 1000;
    if (roll == 0) return Extended::FromBits(sign, 0);
    if (roll < 8) return Extended::FromBits(sign, rng_() >> (1 + rng_() % 63));  // subnormal
    return Extended::FromBits(static_cast<std::uint16_t>(sign | Field()), Significand());
  }

  // Quiet and signalling, of either sign; often with the significand of the
  // NaN before (the sign alone telling them apart) or no payload (the real
  // indefinite among them), so that which operand a NaN result comes from
  // is seen.
  Extended NaN() {
    constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
    const auto sign_exponent =
        static_cast<std::uint16_t>((rng_() & 1 ? 0x8000 : 0) | Extended::kMaxField);
    switch (rng_() % 4) {
      case 0:  // the significand of the NaN before
        break;
      case 1:  // no payload: quiet only (a signalling NaN needs one)
        last_nan_ = Extended::kIntegerBit | kQuietBit;
        break;
      default: {
        const std::uint64_t payload = (rng_() >> (rng_() % 63)) & (kQuietBit - 1);
        const bool quiet = (rng_() & 1) != 0 || payload == 0;
        last_nan_ = Extended::kIntegerBit | (quiet ? kQuietBit : 0) | payload;
      }
    }
    return Extended::FromBits(sign_exponent, last_nan_);
  }

  Extended Any() {
    const std::uint64_t roll = rng_() % 500;
    if (roll == 0) {
      return Extended::FromBits(static_cast<std::uint16_t>((rng_() & 1 ? 0x8000 : 0) | 0x7FFF),
                                Extended::kIntegerBit);
    }
    if (roll <= 20) return NaN();
    return Finite();
  }

  // Two operands whose exact sum or product is often a tie at 64 bits.
  std::pair<Extended, Extended> TiePair(bool for_product) {
    const auto field = static_cast<std::uint16_t>(Extended::kBias - 200 + rng_() % 400);
    if (for_product) {  // two 33-bit odd numbers: a 65- or 66-bit odd product
      const std::uint64_t u = (rng_() | (std::uint64_t{1} << 32) | 1) & 0x1FFFFFFFFu;
      const std::uint64_t v = (rng_() | (std::uint64_t{1} << 32) | 1) & 0x1FFFFFFFFu;
      return {Extended::FromBits(field, u << 31), Extended::FromBits(field, v << 31)};
    }
    const Extended a = Extended::FromBits(field, Significand());
    const unsigned below = 64 + static_cast<unsigned>(rng_() % 3);  // half an ulp, or near it
    const auto sign = static_cast<std::uint16_t>(rng_() & 1 ? 0x8000 : 0);
    return {a, Extended::FromBits(static_cast<std::uint16_t>((field - below) | sign),
                                  Extended::kIntegerBit | (rng_() % 2))};
  }

 private:
  std::mt19937_64 rng_;
  std::uint64_t last_nan_ = Extended::kIntegerBit | (std::uint64_t{1} << 62);
};

class ExtendedHardwareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHardwareIsExtended) GTEST_SKIP() << "long double is not the 80-bit format here";
    std::printf("seed %" PRIu64 " (QUELLAR_SEED to replay)\n", Seed());
  }
};

struct BinaryCase {
  const char* name;
  Extended (*soft)(Extended, Extended);
  long double (*hard)(long double, long double);
};

const BinaryCase kBinaryCases[] = {
    {"multiply", &Multiply, [](long double a, long double b) { return a * b; }},
    {"divide", &Divide, [](long double a, long double b) { return a / b; }},
    {"add", &Add, [](long double a, long double b) { return a + b; }},
};

TEST_F(ExtendedHardwareTest, ArithmeticMatchesTheX87Unit) {
  const int random_pairs = DrawCount(1500000);
  const int tie_pairs = DrawCount(200000);
  for (const BinaryCase& op : kBinaryCases) {
    OperandSource source(Seed());
    int failures = 0;
    auto check = [&](Extended a, Extended b) {
      const Extended soft = op.soft(a, b);
      const Extended hard = FromHardware(op.hard(ToHardware(a), ToHardware(b)));
      if (soft != hard && ++failures <= 10) {
        ADD_FAILURE() << op.name << "(" << Hex(a) << ", " << Hex(b) << "): software " << Hex(soft)
                      << ", hardware " << Hex(hard);
      }
    };
    for (int i = 0; i < random_pairs; ++i) {
      const Extended a = source.Any();
      check(a, source.Any());
    }
    const bool product = op.soft == &Multiply;
    for (int i = 0; i < tie_pairs; ++i) {
      const auto [a, b] = source.TiePair(product);
      check(a, b);
      check(b, a);
    }
    EXPECT_EQ(failures, 0) << op.name;
  }
}

// Two quotients whose divisors share a significand (6n and 3n), as the
// wing CG divides, and pairs whose divisors do not.
TEST_F(ExtendedHardwareTest, PairedDivisionMatchesTheX87Unit) {
  OperandSource source(Seed() + 2);
  int failures = 0;
  for (int i = 0, draws = DrawCount(1000000); i < draws; ++i) {
    const Extended a = source.Any();
    const Extended b = source.Any();
    const Extended c = source.Any();
    Extended d = source.Any();
    // The same significand, another exponent (never an unnormal, which the
    // x87 unit refuses and the software takes at its face value).
    if (i % 4 != 0 && (c.significand & Extended::kIntegerBit) != 0) {
      const auto field = static_cast<std::uint16_t>(1 + source.Bits() % 0x7FFE);
      d = Extended::FromBits(static_cast<std::uint16_t>((d.sign_exponent & 0x8000) | field),
                             c.significand);
    }
    const auto [a_over_c, b_over_d] = DividePair(a, b, c, d);
    const Extended hard_a = FromHardware(ToHardware(a) / ToHardware(c));
    const Extended hard_b = FromHardware(ToHardware(b) / ToHardware(d));
    if ((a_over_c != hard_a || b_over_d != hard_b) && ++failures <= 10) {
      ADD_FAILURE() << "DividePair(" << Hex(a) << ", " << Hex(b) << ", " << Hex(c) << ", " << Hex(d)
                    << "): software " << Hex(a_over_c) << " " << Hex(b_over_d) << ", hardware "
                    << Hex(hard_a) << " " << Hex(hard_b);
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST_F(ExtendedHardwareTest, ConversionsMatchTheX87Unit) {
  OperandSource source(Seed() + 1);
  int failures = 0;
  auto fail = [&](const std::string& what) {
    if (++failures <= 10) ADD_FAILURE() << what;
  };
  for (int i = 0, draws = DrawCount(2000000); i < draws; ++i) {
    // Narrowing to double, across the double's whole range and beyond it.
    Extended x = source.Any();
    if (i % 2 == 0 && (x.significand & Extended::kIntegerBit) != 0) {
      x.sign_exponent = static_cast<std::uint16_t>((x.sign_exponent & 0x8000) |
                                                   (Extended::kBias - 1100 + source.Bits() % 2200));
    }
    const double soft_double = RoundToDouble(x);
    const auto hard_double = static_cast<double>(ToHardware(x));
    if (std::memcmp(&soft_double, &hard_double, sizeof(double)) != 0) {
      fail("RoundToDouble(" + Hex(x) + ")");
    }
    // Widening from double and from 64-bit integers is exact.
    double d = 0;
    const std::uint64_t bits = source.Bits();
    std::memcpy(&d, &bits, sizeof d);
    if (!std::isnan(d) && Extended::FromDouble(d) != FromHardware(static_cast<long double>(d))) {
      fail("FromDouble(" + std::to_string(bits) + ")");
    }
    const auto n = static_cast<std::int64_t>(source.Bits() >> (source.Bits() % 64));
    const std::int64_t signed_n = source.Bits() & 1 ? -n : n;
    if (Extended::FromInt64(signed_n) != FromHardware(static_cast<long double>(signed_n))) {
      fail("FromInt64(" + std::to_string(signed_n) + ")");
    }
    // Rounding to an integer, below 2^64 and with many exact halves.
    Extended y = Extended::FromBits(
        static_cast<std::uint16_t>(Extended::kBias - 2 + source.Bits() % 65), source.Significand());
    const long double hard_rounded = std::nearbyint(std::fabs(ToHardware(y)));
    if (hard_rounded < 18446744073709551616.0L &&
        RoundMagnitudeToInteger(y) != static_cast<std::uint64_t>(hard_rounded)) {
      fail("RoundMagnitudeToInteger(" + Hex(y) + ")");
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace quellar
