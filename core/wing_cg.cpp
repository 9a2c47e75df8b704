#include "quellar/wing_cg.h"

#include "quellar/errors.h"
#include "quellar/number_format.h"
#include "quellar/parse_int32.h"

namespace quellar {

CgOutputs ComputeWingCGValues(const CgInputs& inputs) {
  const std::int64_t a = inputs.root;
  const std::int64_t b = inputs.tip;
  const std::int64_t sum = a + b;
  // a*a + a*b + b*b = ((a + b)^2 + a^2 + b^2) / 2 lies in [0, 3 * 2^62]: each
  // term fits int64, and their sum taken modulo 2^64 is the exact value.
  const std::uint64_t nq = static_cast<std::uint64_t>(a * a) + static_cast<std::uint64_t>(a * b) +
                           static_cast<std::uint64_t>(b * b);
  // Both divisors share the factor a + b; Nq is then a*a, zero only for R = P = 0.
  if (sum == 0) {
    if (nq == 0) throw EInvalidOp(kInvalidOpMessage);
    throw EZeroDivide(kZeroDivideMessage);
  }
  const std::int64_t dq = 6 * sum;
  const std::int64_t ns = a + 2 * b;
  const std::int64_t ds = 3 * sum;

  // Each quotient, and X, rounded to a double but kept as an extended real.
  const Extended q =
      RoundToDoublePrecision(Divide(Extended::FromMagnitude(false, nq), Extended::FromInt64(dq)));
  const Extended s =
      RoundToDoublePrecision(Divide(Extended::FromInt64(ns), Extended::FromInt64(ds)));
  const Extended c = Extended::FromInt64(inputs.sweep);
  const Extended x = RoundToDoublePrecision(Add(Multiply(c, s), q));

  CgOutputs out;
  out.normal = RoundToDouble(x);  // exact
  // The forward CG lies ahead of the normal one: 0.9 X behind the root's
  // leading edge, or 1.1 X ahead of it when X itself is negative.
  const bool ahead = x.Negative() && x.significand != 0;
  out.forward = Multiply(ahead ? kForwardFactorAhead : kForwardFactor, x);
  return out;
}

void ComputeWingCG(std::string_view root_text, std::string_view tip_text,
                   std::string_view sweep_text, CgOutputs* out) {
  CgInputs inputs;
  inputs.root = ParseInt32Text(root_text);
  inputs.tip = ParseInt32Text(tip_text);
  inputs.sweep = ParseInt32Text(sweep_text);
  const CgOutputs values = ComputeWingCGValues(inputs);
  out->normal = values.normal;
  out->forward = values.forward;
  out->normal_text.clear();
  AppendGeneral15(Extended::FromDouble(values.normal), &out->normal_text);
  out->forward_text.clear();
  AppendGeneral15(values.forward, &out->forward_text);
}

CgOutputs ComputeWingCG(std::string_view root_text, std::string_view tip_text,
                        std::string_view sweep_text) {
  CgOutputs out;
  ComputeWingCG(root_text, tip_text, sweep_text, &out);
  return out;
}

}  // namespace quellar
