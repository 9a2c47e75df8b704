// Re-derives every power-of-ten entry in decimal big-integer arithmetic,
// independently of the binary generator: the entry m * 2^s must lie within
// half a unit of its last bit of 10^n, and on a tie m must be even.
#include "power_of_ten_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "quellar/numbers/decimal_form.h"

namespace quellar {
namespace {

// A nonnegative integer in base 10^9, least significant limb first.
class Decimal {
 public:
  static constexpr std::uint32_t kBase = 1000000000;

  explicit Decimal(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  static Decimal PowerOfTen(int n) {
    Decimal result(1);
    result.limbs_.assign(static_cast<std::size_t>(n / 9), 0);
    std::uint32_t top = 1;
    for (int i = 0; i < n % 9; ++i) top *= 10;
    result.limbs_.push_back(top);
    return result;
  }

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }

  void MultiplyByPowerOfTwo(int power) {
    for (; power >= 16; power -= 16) MultiplyBy(1u << 16);
    MultiplyBy(1u << power);
  }

  void AddOne() {
    for (std::uint32_t& limb : limbs_) {
      if (++limb < kBase) return;
      limb = 0;
    }
    limbs_.push_back(1);
  }

  friend int Compare(const Decimal& a, const Decimal& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

// (2 * count + 1) * 2^shift
Decimal OddTimesPowerOfTwo(std::uint64_t count, int shift) {
  Decimal value(count);
  value.MultiplyBy(2);
  value.AddOne();
  value.MultiplyByPowerOfTwo(shift);
  return value;
}

void ExpectNearestPowerOfTen(const Extended& entry, int n) {
  SCOPED_TRACE("10^" + std::to_string(n));
  ASSERT_FALSE(entry.Negative());
  const std::uint64_t m = entry.significand;
  ASSERT_NE(m & Extended::kIntegerBit, 0u) << "not normalized";
  // entry = m * 2^s; compare 2 * 10^n * 2^max(-s, 0) with (2m -+ 1) * 2^max(s, 0).
  const int s = entry.Field() - Extended::kBias - 63;
  Decimal twice_power = Decimal::PowerOfTen(n);
  twice_power.MultiplyBy(2);
  twice_power.MultiplyByPowerOfTwo(s < 0 ? -s : 0);
  const Decimal below = OddTimesPowerOfTwo(m - 1, s > 0 ? s : 0);  // (2m - 1) * 2^s
  const Decimal above = OddTimesPowerOfTwo(m, s > 0 ? s : 0);      // (2m + 1) * 2^s
  const int low = Compare(below, twice_power);
  const int high = Compare(twice_power, above);
  EXPECT_LE(low, 0) << "entry more than half an ulp above 10^" << n;
  EXPECT_LE(high, 0) << "entry more than half an ulp below 10^" << n;
  if (low == 0 || high == 0) {
    EXPECT_EQ(m & 1u, 0u) << "tie not rounded to even";
  }

  if (n <= 27) {  // 5^27 < 2^64: exact
    Decimal exact(m);
    exact.MultiplyBy(2);
    exact.MultiplyByPowerOfTwo(s > 0 ? s : 0);
    EXPECT_EQ(Compare(exact, twice_power), 0) << "10^" << n << " is not exact";
  }
}

TEST(PowerOfTenTable, EveryEntryIsItsPowerRoundedToNearestEven) {
  for (int k = 0; k < 32; ++k) ExpectNearestPowerOfTen(kPowersOfTen[k], k);
  for (int j = 1; j <= 15; ++j) ExpectNearestPowerOfTen(kPowersOfTen32[j - 1], 32 * j);
  for (int j = 1; j <= 9; ++j) ExpectNearestPowerOfTen(kPowersOfTen512[j - 1], 512 * j);
}

TEST(ScaleByPowerOfTen, ExactWhereTheArithmeticIsExact) {
  const Extended one = Extended::FromInt64(1);
  EXPECT_EQ(ScaleByPowerOfTen(one, 0), one);
  // n = 0 leaves even an unnormal as it is.
  const Extended unnormal = Extended::FromBits(0x4000, 0x4000000000000000u);
  EXPECT_EQ(ScaleByPowerOfTen(unnormal, 0), unnormal);
  for (int k = 0; k <= 18; ++k) {
    std::uint64_t power = 1;
    for (int i = 0; i < k; ++i) power *= 10;
    EXPECT_EQ(ScaleByPowerOfTen(Extended::FromInt64(-3), k),
              Extended::FromInt64(-3 * static_cast<std::int64_t>(power)))
        << k;
    EXPECT_EQ(ScaleByPowerOfTen(Extended::FromMagnitude(false, 7 * power), -k),
              Extended::FromInt64(7))
        << k;
  }
  EXPECT_EQ(ScaleByPowerOfTen(one, 32), kPowersOfTen32[0]);
  EXPECT_EQ(ScaleByPowerOfTen(one, 512), kPowersOfTen512[0]);
  EXPECT_EQ(ScaleByPowerOfTen(one, -512), Divide(one, kPowersOfTen512[0]));
}

TEST(ScaleByPowerOfTen, BeyondTheTableGivesInfinityOrZero) {
  const Extended x = Extended::FromInt64(-5);
  const Extended negative_infinity = Extended::FromBits(0xFFFF, Extended::kIntegerBit);
  EXPECT_EQ(ScaleByPowerOfTen(x, 5120), negative_infinity);
  EXPECT_EQ(ScaleByPowerOfTen(x, 1 << 30), negative_infinity);
  EXPECT_EQ(ScaleByPowerOfTen(x, -5120), Extended::FromBits(0x8000, 0));
  EXPECT_EQ(ScaleByPowerOfTen(x, -2147483647 - 1), Extended::FromBits(0x8000, 0));
  // Just inside: 10^5119 = 10^31 * 10^480 * 10^4608 is finite.
  EXPECT_NE(ScaleByPowerOfTen(Extended::FromDouble(1e-300), 5119).Field(), Extended::kMaxField);
}

}  // namespace
}  // namespace quellar
