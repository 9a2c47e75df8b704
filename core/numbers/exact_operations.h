// The exact results of multiplication, division and addition on finite
// unpacked operands, before their one rounding: each is either exact or
// carries a sticky bit below every bit that a rounding at 64 bits or fewer
// looks at. The extended-real operations hand them to the round-and-pack
// routine; the wing calculation's short road rounds them itself, with the
// same RoundToPrecision, without packing between steps.
#pragma once

#include <bit>
#include <cstdint>

#include "quellar/numbers/extended.h"
#include "round_pack.h"

namespace quellar::detail {

// A normal operand: exponent field 1 to 7FFE with the integer bit set.
inline bool IsNormal(Extended x) {
  return static_cast<std::uint16_t>(x.Field() - 1) < 0x7FFE && (x.significand >> 63) != 0;
}

// A normal operand unpacked: its significand in the high word.
inline Unpacked UnpackNormal(Extended x) {
  return Unpacked{x.Negative(), x.Field() - Extended::kBias, u128{x.significand} << 64};
}

// Whether DivideWide is one processor instruction (x86-64's divq) rather
// than a call into the compiler's 128-bit division.
inline constexpr bool kWideDivisionInHardware =
#if defined(__x86_64__)
    true;
#else
    false;
#endif

// (high * 2^64 + low) / divisor and its remainder. Domain: high < divisor,
// so that the quotient fits 64 bits.
inline std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                std::uint64_t* remainder) {
#if defined(__x86_64__)
  std::uint64_t quotient = 0;
  std::uint64_t rem = 0;
  __asm__("divq %[d]" : "=a"(quotient), "=d"(rem) : [d] "r"(divisor), "a"(low), "d"(high));
  *remainder = rem;
  return quotient;
#else
  const u128 dividend = (u128{high} << 64) | low;
  *remainder = static_cast<std::uint64_t>(dividend % divisor);
  return static_cast<std::uint64_t>(dividend / divisor);
#endif
}

// For a divisor d with its top bit set: floor((2^128 - 1) / d) - 2^64, with
// which (high * 2^64) / d needs multiplications only.
inline std::uint64_t Reciprocal(std::uint64_t d) {
  std::uint64_t remainder = 0;
  return DivideWide(~d, ~std::uint64_t{0}, d, &remainder);
}

// (high * 2^64) / d and its remainder, for d with its top bit set, v =
// Reciprocal(d) and high < d: the division by an invariant integer of
// Moller and Granlund (IEEE Trans. Computers 60(2), 2011, algorithm 4).
inline std::uint64_t DivideWideByReciprocal(std::uint64_t high, std::uint64_t d, std::uint64_t v,
                                            std::uint64_t* remainder) {
  const u128 estimate = u128{v} * high + (u128{high} << 64);
  auto quotient = static_cast<std::uint64_t>(estimate >> 64) + 1;
  const auto low = static_cast<std::uint64_t>(estimate);
  std::uint64_t rest = 0 - quotient * d;  // the low word of the dividend is 0
  // One too high about half the time: corrected by a mask, not a branch.
  const std::uint64_t too_high = 0 - static_cast<std::uint64_t>(rest > low);
  quotient += too_high;
  rest += d & too_high;
  if (rest >= d) {  // rare
    ++quotient;
    rest -= d;
  }
  *remainder = rest;
  return quotient;
}

// Division by a significand that two quotients share, as QuotientWithSticky
// asks for it: (high * 2^64) / divisor and its remainder, for any high <
// divisor. Where the processor divides 128 by 64 bits itself, each quotient
// takes its own division: two independent ones finish sooner than a shared
// reciprocal followed by two multiplications, and every later step waits
// for them. Elsewhere one reciprocal serves both, saving a slow division in
// software. Domain: divisor with its top bit set.
class SharedDivisor {
 public:
  explicit SharedDivisor(std::uint64_t divisor)
      : divisor_(divisor), reciprocal_(kWideDivisionInHardware ? 0 : Reciprocal(divisor)) {}

  std::uint64_t operator()(std::uint64_t high, std::uint64_t* remainder) const {
    if constexpr (kWideDivisionInHardware) {
      return DivideWide(high, 0, divisor_, remainder);
    } else {
      return DivideWideByReciprocal(high, divisor_, reciprocal_, remainder);
    }
  }

 private:
  std::uint64_t divisor_;
  std::uint64_t reciprocal_;  // used only where the processor cannot divide
};

// Shifts right by `count` bits, folding everything shifted out into bit 0.
// Domain: count >= 0.
inline u128 ShiftRightJam(u128 x, std::int32_t count) {
  if (count >= 128) return x != 0 ? 1 : 0;
  const bool lost = (x & ((u128{1} << count) - 1)) != 0;
  return (x >> count) | (lost ? 1 : 0);
}

// u shifted left until bit 127 is set; zero stays zero.
inline Unpacked Normalize(Unpacked u) {
  if (u.mant == 0) return u;
  const auto high = static_cast<std::uint64_t>(u.mant >> 64);
  const int lz = high != 0 ? std::countl_zero(high)
                           : 64 + std::countl_zero(static_cast<std::uint64_t>(u.mant));
  u.mant <<= lz;
  u.exponent -= lz;
  return u;
}

inline bool MagnitudeLess(const Unpacked& a, const Unpacked& b) {
  if (a.mant == 0 || b.mant == 0) return a.mant < b.mant;
  return (a.exponent < b.exponent) | ((a.exponent == b.exponent) & (a.mant < b.mant));
}

// The exact product of two nonzero normalized operands whose significands
// lie in the high words (low words zero), normalized.
[[gnu::always_inline]] inline Unpacked ExactProduct(const Unpacked& a, const Unpacked& b) {
  // (sa * 2^(ea-63)) * (sb * 2^(eb-63)) = P * 2^(ea+eb-126), P in [2^126, 2^128).
  Unpacked p;
  p.negative = a.negative != b.negative;
  p.mant =
      u128{static_cast<std::uint64_t>(a.mant >> 64)} * static_cast<std::uint64_t>(b.mant >> 64);
  const auto shift = static_cast<int>(1 - (p.mant >> 127));  // 1 when P < 2^127
  p.mant <<= shift;
  p.exponent = a.exponent + b.exponent + 1 - shift;
  return p;
}

// The quotient of two nonzero normalized operands whose significands lie in
// the high words, normalized, with a sticky bit. `divide(high, &remainder)`
// gives (high * 2^64) / sb and its remainder for sb, the divisor's
// significand, and any high < sb.
template <class WideDivision>
[[gnu::always_inline]] inline Unpacked QuotientWithSticky(const Unpacked& a, const Unpacked& b,
                                                          WideDivision divide) {
  // sa/sb = hi + mid/2^64 + rest, with one 128-by-64 division; of the rest
  // only its place against half a unit of mid matters, and whether it is 0.
  const auto sa = static_cast<std::uint64_t>(a.mant >> 64);
  const auto sb = static_cast<std::uint64_t>(b.mant >> 64);
  // The steps below choose by masks rather than branches: whether the
  // quotient reaches 1, and where the rest lies, are as good as random.
  const bool hi = sa >= sb;
  std::uint64_t remainder = 0;
  const std::uint64_t mid = divide(sa - (sb & (0 - std::uint64_t{hi})), &remainder);
  // The rest, scaled to 64 bits: exactly 2^63 for a half, above or below
  // it likewise, 0 when the division is exact.
  // Computed as plain arithmetic on 0s and 1s, which compilers keep free
  // of branches.
  const std::uint64_t complement = sb - remainder;
  const auto at_least_half = static_cast<std::uint64_t>(remainder >= complement);
  const auto above_half = static_cast<std::uint64_t>(remainder > complement);
  const auto nonzero = static_cast<std::uint64_t>(remainder != 0);
  const std::uint64_t rest =
      (at_least_half << 63) | (above_half << 62) | (nonzero & (at_least_half ^ 1));
  // Quotient in [1, 2): the leading one, then mid, whose last bit is the
  // guard bit at 64-bit precision. In (1/2, 1): mid has its top bit set.
  const u128 at_least_one = (u128{1} << 127) | (u128{mid} << 63) | u128{rest != 0};
  const u128 below_one = (u128{mid} << 64) | rest;
  const u128 mask = 0 - u128{hi};
  Unpacked q;
  q.negative = a.negative != b.negative;
  q.mant = (at_least_one & mask) | (below_one & ~mask);
  q.exponent = a.exponent - b.exponent - 1 + int{hi};
  return q;
}

// The sum of two finite operands, each normalized or zero: normalized, with
// a sticky bit, or a zero of the sign that rounding to nearest gives (+0 for
// an exact cancellation, -0 only for the sum of two negative zeros).
[[gnu::always_inline]] inline Unpacked SumWithSticky(Unpacked big, Unpacked small) {
  if (big.mant == 0 && small.mant == 0) {
    return Unpacked{big.negative && small.negative, 0, 0};
  }
  // Which operand is larger is as good as random: swap by masks.
  const bool swapped = MagnitudeLess(big, small);
  const u128 mant_flip = (big.mant ^ small.mant) & (0 - u128{swapped});
  big.mant ^= mant_flip;
  small.mant ^= mant_flip;
  const std::int32_t exponent_flip = (big.exponent ^ small.exponent) & -std::int32_t{swapped};
  big.exponent ^= exponent_flip;
  small.exponent ^= exponent_flip;
  const bool sign_flip = (big.negative != small.negative) && swapped;
  big.negative = big.negative != sign_flip;
  small.negative = small.negative != sign_flip;
  if (small.mant == 0) return big;
  const u128 aligned = ShiftRightJam(small.mant, big.exponent - small.exponent);
  Unpacked sum;
  sum.negative = big.negative;
  sum.exponent = big.exponent;
  if (big.negative == small.negative) {
    sum.mant = big.mant + aligned;
    // A carry out of bit 127, as often as not: taken in by masks.
    const auto carry = static_cast<int>(sum.mant < big.mant);
    sum.mant = (sum.mant >> carry) | (sum.mant & static_cast<unsigned>(carry)) |
               (u128{static_cast<unsigned>(carry)} << 127);
    sum.exponent += carry;
  } else {
    sum.mant = big.mant - aligned;
    if (sum.mant == 0) return Unpacked{};  // exact cancellation is +0 when rounding to nearest
    sum = Normalize(sum);
  }
  return sum;
}

}  // namespace quellar::detail
