#include "quellar/numbers/extended.h"

#include <bit>
#include <cstring>
#include <utility>

#include "exact_operations.h"
#include "round_pack.h"

namespace quellar {
namespace {

using detail::kDoubleFormat;
using detail::kExtendedFormat;
using detail::Rounded;
using detail::RoundToPrecision;
using detail::u128;
using detail::Unpacked;

constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint64_t kQuietBit = 0x4000000000000000u;
// The x87 "real indefinite": what an invalid operation delivers.
constexpr Extended kIndefinite = Extended::FromBits(0xFFFF, 0xC000000000000000u);

enum class Kind { kFinite, kInfinity, kNaN };

Kind KindOf(Extended x) {
  if (x.Field() != Extended::kMaxField) return Kind::kFinite;
  return (x.significand << 1) == 0 ? Kind::kInfinity : Kind::kNaN;
}

Extended Infinity(bool negative) {
  return Extended::FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | 0x7FFF),
                            Extended::kIntegerBit);
}

Extended Zero(bool negative) { return Extended::FromBits(negative ? kSignBit : 0, 0); }

Extended Quiet(Extended nan) {
  return Extended::FromBits(nan.sign_exponent, nan.significand | Extended::kIntegerBit | kQuietBit);
}

// The NaN an operation with NaN operands delivers, quieted: when both are
// NaNs, the one with the larger significand (a quiet one thus before a
// signalling one), and of two with equal significands the positive one,
// whichever operand it is.
Extended PropagateNaN(Extended a, Extended b) {
  const bool a_nan = KindOf(a) == Kind::kNaN;
  const bool b_nan = KindOf(b) == Kind::kNaN;
  if (a_nan && b_nan) {
    const std::uint64_t a_bits = a.significand << 1;
    const std::uint64_t b_bits = b.significand << 1;
    if (a_bits != b_bits) return Quiet(a_bits > b_bits ? a : b);
    return Quiet(a.Negative() ? b : a);
  }
  return Quiet(a_nan ? a : b);
}

// The operations take a short road when every operand is normal.
using detail::IsNormal;
using detail::UnpackNormal;

inline bool BothNormal(Extended a, Extended b) { return IsNormal(a) && IsNormal(b); }

// A finite operand at its face value, normalized so that bit 127 is set.
Unpacked Unpack(Extended x) {
  if (IsNormal(x)) return UnpackNormal(x);
  Unpacked u;
  u.negative = x.Negative();
  if (x.significand == 0) return u;
  // Field 0 has the weight of field 1: subnormals and pseudo-denormals.
  const std::int32_t field = x.Field() == 0 ? 1 : x.Field();
  const int lz = std::countl_zero(x.significand);
  u.exponent = field - Extended::kBias - lz;
  u.mant = u128{x.significand << lz} << 64;
  return u;
}

// The single exit of every arithmetic operation.
[[gnu::always_inline]] inline Extended RoundPack(const Unpacked& exact) {
  const Rounded r = RoundToPrecision(exact, kExtendedFormat);
  if (r.overflow) return Infinity(r.negative);
  const std::uint16_t sign = r.negative ? kSignBit : 0;
  if ((r.significand & Extended::kIntegerBit) == 0) {  // subnormal or zero
    return Extended::FromBits(sign, r.significand);
  }
  return Extended::FromBits(static_cast<std::uint16_t>(sign | (r.exponent + Extended::kBias)),
                            r.significand);
}

}  // namespace

// The three widenings are exact, so they only place the bits.
Extended Extended::FromMagnitude(bool negative, std::uint64_t magnitude) {
  const std::uint16_t sign = negative ? kSignBit : 0;
  if (magnitude == 0) return Extended::FromBits(sign, 0);
  const int lz = std::countl_zero(magnitude);
  return Extended::FromBits(static_cast<std::uint16_t>(sign | (kBias + 63 - lz)), magnitude << lz);
}

Extended Extended::FromInt64(std::int64_t value) {
  const bool negative = value < 0;
  const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                           : static_cast<std::uint64_t>(value);
  return FromMagnitude(negative, magnitude);
}

Extended Extended::FromDouble(double value) {
  const auto bits = __builtin_bit_cast(std::uint64_t, value);
  const auto sign = static_cast<std::uint16_t>((bits >> 63) != 0 ? kSignBit : 0);
  const auto field = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & 0xFFFFFFFFFFFFFu;
  if (field == 0x7FF) {
    if (fraction == 0) return Infinity(sign != 0);
    return Quiet(Extended::FromBits(static_cast<std::uint16_t>(sign | 0x7FFF), fraction << 11));
  }
  if (field == 0) {
    if (fraction == 0) return Zero(sign != 0);
    // A subnormal double, fraction * 2^-1074, is a normal extended real.
    const int lz = std::countl_zero(fraction);
    return Extended::FromBits(static_cast<std::uint16_t>(sign | (kBias - 1011 - lz)),
                              fraction << lz);
  }
  return Extended::FromBits(static_cast<std::uint16_t>(sign | (field - 1023 + kBias)),
                            kIntegerBit | (fraction << 11));
}

Extended Negate(Extended a) {
  return Extended::FromBits(static_cast<std::uint16_t>(a.sign_exponent ^ kSignBit), a.significand);
}

// The product of two nonzero finite values, normalized.
[[gnu::always_inline]] inline Extended MultiplyFinite(const Unpacked& a, const Unpacked& b) {
  return RoundPack(detail::ExactProduct(a, b));
}

Extended Multiply(Extended a, Extended b) {
  if (BothNormal(a, b)) return MultiplyFinite(UnpackNormal(a), UnpackNormal(b));
  const Kind ka = KindOf(a);
  const Kind kb = KindOf(b);
  const bool negative = a.Negative() != b.Negative();
  if (ka == Kind::kNaN || kb == Kind::kNaN) return PropagateNaN(a, b);
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  if (ka == Kind::kInfinity || kb == Kind::kInfinity) {
    const bool zero_operand =
        (ka == Kind::kFinite && ua.mant == 0) || (kb == Kind::kFinite && ub.mant == 0);
    return zero_operand ? kIndefinite : Infinity(negative);
  }
  if (ua.mant == 0 || ub.mant == 0) return Zero(negative);
  return MultiplyFinite(ua, ub);
}

// The quotient of two nonzero finite values, normalized; `divide` as for
// QuotientWithSticky.
template <class WideDivision>
[[gnu::always_inline]] inline Extended DivideFiniteWith(const Unpacked& a, const Unpacked& b,
                                                        WideDivision divide) {
  return RoundPack(detail::QuotientWithSticky(a, b, divide));
}

[[gnu::always_inline]] inline Extended DivideFinite(const Unpacked& a, const Unpacked& b) {
  const auto sb = static_cast<std::uint64_t>(b.mant >> 64);
  return DivideFiniteWith(a, b, [sb](std::uint64_t high, std::uint64_t* remainder) {
    return detail::DivideWide(high, 0, sb, remainder);
  });
}

Extended Divide(Extended a, Extended b) {
  if (BothNormal(a, b)) return DivideFinite(UnpackNormal(a), UnpackNormal(b));
  const Kind ka = KindOf(a);
  const Kind kb = KindOf(b);
  const bool negative = a.Negative() != b.Negative();
  if (ka == Kind::kNaN || kb == Kind::kNaN) return PropagateNaN(a, b);
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  if (ka == Kind::kInfinity) return kb == Kind::kInfinity ? kIndefinite : Infinity(negative);
  if (kb == Kind::kInfinity) return Zero(negative);
  if (ub.mant == 0) return ua.mant == 0 ? kIndefinite : Infinity(negative);
  if (ua.mant == 0) return Zero(negative);
  return DivideFinite(ua, ub);
}

std::pair<Extended, Extended> DividePair(Extended a, Extended b, Extended c, Extended d) {
  if (BothNormal(a, b) && BothNormal(c, d) && c.significand == d.significand) {
    const detail::SharedDivisor divide(c.significand);
    return {DivideFiniteWith(UnpackNormal(a), UnpackNormal(c), divide),
            DivideFiniteWith(UnpackNormal(b), UnpackNormal(d), divide)};
  }
  return {Divide(a, c), Divide(b, d)};
}

// The sum of two finite values, each normalized or zero.
[[gnu::always_inline]] inline Extended AddFinite(const Unpacked& big, const Unpacked& small) {
  return RoundPack(detail::SumWithSticky(big, small));
}

Extended Add(Extended a, Extended b) {
  if (BothNormal(a, b)) return AddFinite(UnpackNormal(a), UnpackNormal(b));
  const Kind ka = KindOf(a);
  const Kind kb = KindOf(b);
  if (ka == Kind::kNaN || kb == Kind::kNaN) return PropagateNaN(a, b);
  if (ka == Kind::kInfinity || kb == Kind::kInfinity) {
    if (ka == Kind::kInfinity && kb == Kind::kInfinity && a.Negative() != b.Negative()) {
      return kIndefinite;
    }
    return ka == Kind::kInfinity ? Infinity(a.Negative()) : Infinity(b.Negative());
  }
  return AddFinite(Unpack(a), Unpack(b));
}

double RoundToDouble(Extended x) {
  const Kind kind = KindOf(x);
  const std::uint64_t sign = x.Negative() ? std::uint64_t{1} << 63 : 0;
  std::uint64_t bits = 0;
  if (kind == Kind::kNaN) {
    bits = sign | (std::uint64_t{0x7FF} << 52) | (std::uint64_t{1} << 51) |
           ((x.significand >> 11) & 0xFFFFFFFFFFFFFu);
  } else if (kind == Kind::kInfinity) {
    bits = sign | (std::uint64_t{0x7FF} << 52);
  } else {
    const Rounded r = RoundToPrecision(Unpack(x), kDoubleFormat);
    if (r.overflow) {
      bits = sign | (std::uint64_t{0x7FF} << 52);
    } else if ((r.significand >> 52) == 0) {  // subnormal or zero
      bits = sign | r.significand;
    } else {
      bits = sign | (static_cast<std::uint64_t>(r.exponent + 1023) << 52) |
             (r.significand & 0xFFFFFFFFFFFFFu);
    }
  }
  return __builtin_bit_cast(double, bits);
}

Extended RoundToDoublePrecision(Extended x) {
  if (KindOf(x) != Kind::kFinite) return Extended::FromDouble(RoundToDouble(x));
  const Rounded r = RoundToPrecision(Unpack(x), kDoubleFormat);
  if (r.overflow) return Infinity(r.negative);
  if (r.significand == 0) return Zero(r.negative);
  // significand * 2^(exponent - 52), a double's value, normal or subnormal.
  const int lz = std::countl_zero(r.significand);
  const auto sign = static_cast<std::uint16_t>(r.negative ? kSignBit : 0);
  return Extended::FromBits(
      static_cast<std::uint16_t>(sign | (r.exponent - 52 + 63 - lz + Extended::kBias)),
      r.significand << lz);
}

std::uint64_t RoundMagnitudeToInteger(Extended x) {
  return detail::RoundMagnitudeToInteger(Unpack(x));
}

}  // namespace quellar
