#include "cg_values.h"

#include <bit>
#include <cstdint>

#include "exact_operations.h"
#include "round_pack.h"

namespace quellar::detail {
namespace {

// A nonzero integer magnitude as a normalized unpacked value.
inline Unpacked UnpackInteger(bool negative, std::uint64_t magnitude) {
  const int lz = std::countl_zero(magnitude);
  return Unpacked{negative, 63 - lz, u128{magnitude << lz} << 64};
}

// A normal unpacked value whose significand fits the high word, packed.
inline Extended PackNormal(const Unpacked& u) {
  const auto sign = static_cast<std::uint16_t>(u.negative ? 0x8000u : 0u);
  return Extended::FromBits(static_cast<std::uint16_t>(sign | (u.exponent + Extended::kBias)),
                            static_cast<std::uint64_t>(u.mant >> 64));
}

// Rounded to 64 bits, then that to 53: how X and the quotients are kept.
inline Unpacked RoundTwiceToDouble(const Unpacked& exact) {
  const Rounded extended = RoundToPrecision(exact, kExtendedFormat);
  return Widen(RoundToPrecision(Widen(extended, kExtendedFormat), kDoubleFormat), kDoubleFormat);
}

}  // namespace

bool ComputeCgValuesShortRoad(const CgInputs& inputs, CgValues* values) {
  const std::int64_t a = inputs.root;
  const std::int64_t b = inputs.tip;
  const std::int64_t c = inputs.sweep;
  const std::int64_t sum = a + b;
  const std::int64_t ns = a + 2 * b;
  if (sum == 0 || ns == 0 || c == 0) return false;
  // As on the general road: a*a + a*b + b*b, exact modulo 2^64, and nonzero.
  const std::uint64_t nq = static_cast<std::uint64_t>(a * a) + static_cast<std::uint64_t>(a * b) +
                           static_cast<std::uint64_t>(b * b);
  const auto magnitude = [](std::int64_t v) {
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  };

  // 3(a + b) and 6(a + b) share their significand, and so their division.
  const Unpacked ds = UnpackInteger(sum < 0, magnitude(3 * sum));
  Unpacked dq = ds;
  ++dq.exponent;
  const SharedDivisor divide(static_cast<std::uint64_t>(ds.mant >> 64));
  const Unpacked s =
      RoundTwiceToDouble(QuotientWithSticky(UnpackInteger(ns < 0, magnitude(ns)), ds, divide));
  const Unpacked q = RoundTwiceToDouble(QuotientWithSticky(UnpackInteger(false, nq), dq, divide));

  // X = c s + q: the product rounded to 64 bits, the sum to 64, then to 53.
  const Rounded cs =
      RoundToPrecision(ExactProduct(UnpackInteger(c < 0, magnitude(c)), s), kExtendedFormat);
  const Unpacked exact_x = SumWithSticky(Widen(cs, kExtendedFormat), q);
  if (exact_x.mant == 0) return false;
  const Unpacked x = RoundTwiceToDouble(exact_x);

  // F: 0.9 X, or 1.1 X when X lies ahead of the root.
  const Unpacked factor = UnpackNormal(x.negative ? kForwardFactorAhead : kForwardFactor);
  const Rounded f = RoundToPrecision(ExactProduct(factor, x), kExtendedFormat);
  values->normal = PackNormal(x);
  values->forward = PackNormal(Widen(f, kExtendedFormat));
  return true;
}

bool ComputeCgValuesByOperations(const CgInputs& inputs, CgValues* values, CgError* error) {
  const std::int64_t a = inputs.root;
  const std::int64_t b = inputs.tip;
  const std::int64_t sum = a + b;
  // a*a + a*b + b*b = ((a + b)^2 + a^2 + b^2) / 2 lies in [0, 3 * 2^62]: each
  // term fits int64, and their sum taken modulo 2^64 is the exact value.
  const std::uint64_t nq = static_cast<std::uint64_t>(a * a) + static_cast<std::uint64_t>(a * b) +
                           static_cast<std::uint64_t>(b * b);
  // Both divisors share the factor a + b; Nq is then a*a, zero only for R = P = 0.
  if (sum == 0) {
    const bool invalid = nq == 0;
    error->kind = invalid ? ErrorKind::kInvalidOp : ErrorKind::kZeroDivide;
    error->input = CgError::kRootAndTip;
    error->message.assign(invalid ? kInvalidOpMessage : kZeroDivideMessage);
    return false;
  }
  const std::int64_t dq = 6 * sum;
  const std::int64_t ns = a + 2 * b;
  const std::int64_t ds = 3 * sum;

  // Each quotient, and X, rounded to a double but kept as an extended real.
  // The divisors 6(a + b) and 3(a + b) share their significand.
  const auto [nq_over_dq, ns_over_ds] =
      DividePair(Extended::FromMagnitude(false, nq), Extended::FromInt64(ns),
                 Extended::FromInt64(dq), Extended::FromInt64(ds));
  const Extended q = RoundToDoublePrecision(nq_over_dq);
  const Extended s = RoundToDoublePrecision(ns_over_ds);
  const Extended c = Extended::FromInt64(inputs.sweep);
  const Extended x = RoundToDoublePrecision(Add(Multiply(c, s), q));

  values->normal = x;
  // The forward CG lies ahead of the normal one: 0.9 X behind the root's
  // leading edge, or 1.1 X ahead of it when X itself is negative.
  const bool ahead = x.Negative() && x.significand != 0;
  values->forward = Multiply(ahead ? kForwardFactorAhead : kForwardFactor, x);
  return true;
}

bool ComputeCgValues(const CgInputs& inputs, CgValues* values, CgError* error) {
  if (ComputeCgValuesShortRoad(inputs, values)) return true;
  return ComputeCgValuesByOperations(inputs, values, error);
}

}  // namespace quellar::detail
