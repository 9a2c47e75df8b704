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

// mant >> shift rounded to nearest, ties to even. Domain: shift >= 0; any
// shift above 128 gives 0, as mant < 2^128 lies below half of 2^shift.
u128 ShiftRightRoundEven(u128 mant, int shift);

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

// Rounds a normalized (or zero) unpacked value to the format, once.
Rounded RoundToPrecision(const Unpacked& value, const Format& format);

}  // namespace quellar::detail
