#include "round_pack.h"

namespace quellar::detail {

u128 ShiftRightRoundEven(u128 mant, int shift) {
  if (shift <= 0) return mant;
  if (shift > 128) return 0;
  const u128 kept = shift == 128 ? 0 : mant >> shift;
  const u128 rest = shift == 128 ? mant : mant & ((u128{1} << shift) - 1);
  const u128 half = u128{1} << (shift - 1);
  const bool up = rest > half || (rest == half && (kept & 1) != 0);
  return kept + (up ? 1 : 0);
}

Rounded RoundToPrecision(const Unpacked& value, const Format& format) {
  Rounded out;
  out.negative = value.negative;
  if (value.mant == 0) {
    out.exponent = format.min_exponent;
    return out;
  }
  std::int32_t exponent = value.exponent;
  int shift = 128 - format.precision;
  if (exponent < format.min_exponent) {
    // Subnormal: the significand's last bit has the weight of the smallest
    // subnormal, so the value is rounded at a coarser position.
    const std::int64_t extra = std::int64_t{format.min_exponent} - exponent;
    shift = extra > 256 ? 256 + shift : shift + static_cast<int>(extra);
    exponent = format.min_exponent;
  }
  u128 kept = ShiftRightRoundEven(value.mant, shift);
  if ((kept >> format.precision) != 0) {  // rounded up to the next power of two
    kept >>= 1;
    ++exponent;
  }
  if (exponent > format.max_exponent) {
    out.overflow = true;
    out.exponent = format.max_exponent;
    return out;
  }
  out.exponent = exponent;
  out.significand = static_cast<std::uint64_t>(kept);
  return out;
}

}  // namespace quellar::detail
