#include "quellar/wing_cg.h"

#include "quellar/parse_int32.h"

namespace quellar {
namespace {

// X and F, without the texts. X is held as the extended real it was
// computed as, already at double precision: widening its double gives it
// back exactly, so the texts need no round trip through a double.
struct Values {
  Extended normal;
  Extended forward;
};

// X and F into *values, or false with *error set. Flattened: where the
// build lets the compiler see across files, the arithmetic is inlined here.
[[gnu::flatten]] bool ComputeValues(const CgInputs& inputs, Values* values, CgError* error) {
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

// Parses the three texts in order and computes, or false with *error set
// for the first fault.
bool Calculate(std::string_view root_text, std::string_view tip_text, std::string_view sweep_text,
               Values* values, CgError* error) {
  CgInputs inputs;
  const std::string_view texts[3] = {root_text, tip_text, sweep_text};
  std::int32_t* fields[3] = {&inputs.root, &inputs.tip, &inputs.sweep};
  for (int i = 0; i < 3; ++i) {
    if (!TryParseInt32Text(texts[i], fields[i])) {
      error->kind = ErrorKind::kConvertError;
      error->input = i;
      SetNotAnIntegerMessage(texts[i], &error->message);
      return false;
    }
  }
  return ComputeValues(inputs, values, error);
}

// How the results are shown: X (the value of its double) and F as kept.
void AppendNormalText(const Values& values, NumberFormat format, std::string* out) {
  AppendGeneral15(values.normal, format, out);
}
void AppendForwardText(const Values& values, NumberFormat format, std::string* out) {
  AppendGeneral15(values.forward, format, out);
}

// Replaces *out whole: the numbers and both texts.
void SetOutputs(const Values& values, NumberFormat format, CgOutputs* out) {
  out->normal = RoundToDouble(values.normal);  // exact
  out->forward = values.forward;
  out->normal_text.clear();
  AppendNormalText(values, format, &out->normal_text);
  out->forward_text.clear();
  AppendForwardText(values, format, &out->forward_text);
}

CgOutputs NumbersOnly(const Values& values) {
  CgOutputs out;
  out.normal = RoundToDouble(values.normal);  // exact
  out.forward = values.forward;
  return out;
}

}  // namespace

std::variant<CgOutputs, CgError> TryComputeWingCGValues(const CgInputs& inputs) {
  Values values;
  CgError error;
  if (!ComputeValues(inputs, &values, &error)) return error;
  return NumbersOnly(values);
}

std::variant<CgOutputs, CgError> TryComputeWingCG(std::string_view root_text,
                                                  std::string_view tip_text,
                                                  std::string_view sweep_text,
                                                  NumberFormat format) {
  Values values;
  CgError error;
  if (!Calculate(root_text, tip_text, sweep_text, &values, &error)) return error;
  CgOutputs out;
  SetOutputs(values, format, &out);
  return out;
}

bool TryAppendWingCG(std::string_view root_text, std::string_view tip_text,
                     std::string_view sweep_text, std::string_view between, NumberFormat format,
                     std::string* out, CgError* error) {
  Values values;
  if (!Calculate(root_text, tip_text, sweep_text, &values, error)) return false;
  AppendNormalText(values, format, out);
  out->append(between);
  AppendForwardText(values, format, out);
  return true;
}

CgOutputs ComputeWingCGValues(const CgInputs& inputs) {
  Values values;
  CgError error;
  if (!ComputeValues(inputs, &values, &error)) Raise(error.kind, error.message);
  return NumbersOnly(values);
}

void ComputeWingCG(std::string_view root_text, std::string_view tip_text,
                   std::string_view sweep_text, NumberFormat format, CgOutputs* out) {
  Values values;
  CgError error;
  if (!Calculate(root_text, tip_text, sweep_text, &values, &error)) {
    Raise(error.kind, error.message);
  }
  SetOutputs(values, format, out);
}

CgOutputs ComputeWingCG(std::string_view root_text, std::string_view tip_text,
                        std::string_view sweep_text, NumberFormat format) {
  CgOutputs out;
  ComputeWingCG(root_text, tip_text, sweep_text, format, &out);
  return out;
}

}  // namespace quellar
