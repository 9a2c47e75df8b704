// The one rounding path of the extended-real arithmetic. Every operation
// produces its exact result (or the result with a sticky bit below all the
// bits that matter) as an unpacked value and hands it to RoundToPrecision,
// which rounds once, to nearest with ties to even, for whatever binary
// format is asked for: the 80-bit extended format, binary64, or a plain
// integer.
#pragma once

#include <cstdint>

namespace quellar::detail {

__extension__ using u128 = unsigned __int128;

// A finite value (-1)^negative * mant * 2^(exponent - 127). Normalized when
// bit 127 of mant is set; zero when mant is 0. Bit 0 may carry a sticky bit
// (the OR of bits dropped further down), which must lie below the rounding
// position; every caller rounds at bit 64 or higher.
struct Unpacked {
  bool negative = false;
  std::int32_t exponent = 0;
  u128 mant = 0;
};

// A binary floating-point format: `precision` significand bits including the
// leading one, normal exponents of the leading bit in [min_exponent,
// max_exponent]. Below min_exponent the format has subnormals.
struct Format {
  int precision;
  std::int32_t min_exponent;
  std::int32_t max_exponent;
};

inline constexpr Format kExtendedFormat{64, -16382, 16383};
inline constexpr Format kDoubleFormat{53, -1022, 1023};

// The result of rounding: significand holds at most `precision` bits; when
// bit precision-1 is set the value is normal, significand * 2^(exponent -
// precision + 1); otherwise it is subnormal (or zero) with exponent equal to
// min_exponent. `overflow` means the magnitude rounded beyond the format's
// largest finite value, which round-to-nearest makes an infinity.
struct Rounded {
  bool negative = false;
  bool overflow = false;
  std::int32_t exponent = 0;
  std::uint64_t significand = 0;
};

// mant >> shift rounded to nearest, ties to even. Domain: shift >= 0; any
// shift above 128 gives 0, as mant < 2^128 lies below half of 2^shift.
inline u128 ShiftRightRoundEven(u128 mant, int shift) {
  if (shift <= 0) return mant;
  if (shift > 128) return 0;
  const u128 kept = shift == 128 ? 0 : mant >> shift;
  const u128 rest = shift == 128 ? mant : mant & ((u128{1} << shift) - 1);
  const u128 half = u128{1} << (shift - 1);
  const bool up = (rest > half) | ((rest == half) & ((kept & 1) != 0));
  return kept + up;
}

// Rounds a normalized (or zero) unpacked value to the format, once. Inline:
// it ends every operation, and the common case (a normal result of at most
// 64 bits) needs only 64-bit steps.
[[gnu::always_inline]] inline Rounded RoundToPrecision(const Unpacked& value,
                                                       const Format& format) {
  Rounded out;
  out.negative = value.negative;
  if (value.mant == 0) {
    out.exponent = format.min_exponent;
    return out;
  }
  std::int32_t exponent = value.exponent;
  std::uint64_t kept = 0;
  if (exponent >= format.min_exponent) {
    // Normal: keep the top `precision` bits of the high word; the bits below
    // them, and the low word as a tie-breaker, decide the rounding.
    const auto high = static_cast<std::uint64_t>(value.mant >> 64);
    const bool low_nonzero = static_cast<std::uint64_t>(value.mant) != 0;
    const int drop = 64 - format.precision;
    if (drop == 0) {
      kept = high;
      const auto low = static_cast<std::uint64_t>(value.mant);
      const std::uint64_t half = std::uint64_t{1} << 63;
      // Whether to round up is data, not control: no branch to mispredict.
      kept += (low > half) | ((low == half) & ((kept & 1) != 0));
      if (kept == 0) {  // rounded up to the next power of two
        kept = std::uint64_t{1} << 63;
        ++exponent;
      }
    } else {
      kept = high >> drop;
      const std::uint64_t rest = high & ((std::uint64_t{1} << drop) - 1);
      const std::uint64_t half = std::uint64_t{1} << (drop - 1);
      kept += (rest > half) | ((rest == half) & (low_nonzero | ((kept & 1) != 0)));
      if ((kept >> format.precision) != 0) {  // rounded up to the next power of two
        kept >>= 1;
        ++exponent;
      }
    }
  } else {
    // Subnormal: the last bit kept has the weight of the smallest subnormal,
    // so the value is rounded at a coarser position; it may round up into
    // the smallest normal, which the significand's top bit then shows.
    const std::int64_t extra = std::int64_t{format.min_exponent} - exponent;
    const int shift = 128 - format.precision + static_cast<int>(extra > 256 ? 256 : extra);
    kept = static_cast<std::uint64_t>(ShiftRightRoundEven(value.mant, shift));
    exponent = format.min_exponent;
  }
  if (exponent > format.max_exponent) {
    out.overflow = true;
    out.exponent = format.max_exponent;
    return out;
  }
  out.exponent = exponent;
  out.significand = kept;
  return out;
}

// A rounded value as an unpacked operand again, its significand in the high
// word (normalized when the rounded value is normal).
inline Unpacked Widen(const Rounded& r, const Format& format) {
  return Unpacked{r.negative, r.exponent, u128{r.significand << (64 - format.precision)} << 64};
}

// |u| rounded to the nearest integer, ties to even. Domain: u normalized or
// zero, |u| < 2^64 - 0.5; outside it the result is unspecified.
inline std::uint64_t RoundMagnitudeToInteger(Unpacked u) {
  if (u.mant == 0 || u.exponent < -1) return 0;
  if (u.exponent > 63) return ~std::uint64_t{0};  // outside the domain
  if (u.exponent == -1) {                         // in [1/2, 1): exactly a half goes to the even 0
    return u.mant > (u128{1} << 127) ? 1 : 0;
  }
  // An integer of exponent+1 bits is a binary format of that precision.
  u.negative = false;
  const Format integer{u.exponent + 1, u.exponent, u.exponent + 1};
  const Rounded r = RoundToPrecision(u, integer);
  return r.significand << (r.exponent - u.exponent);  // a carry to 2^(exponent+1) doubles it
}

}  // namespace quellar::detail
