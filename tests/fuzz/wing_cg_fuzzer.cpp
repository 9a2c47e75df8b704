// ComputeWingCG over three texts split at the input's first two tabs: the
// error it raises, or texts that agree with the values, with the exact
// geometry (where long double has a 64-bit significand) and with the forward
// CG lying ahead of the normal one; and the non-throwing form answering with
// the same result or error, the input at fault named.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_check.h"
#include "quellar/calculator/wing_cg.h"
#include "quellar/numbers/errors.h"
#include "quellar/numbers/number_format.h"
#include "quellar/numbers/parse_int32.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t first = input.find('\t');
  if (first == std::string_view::npos) return 0;
  const std::size_t second = input.find('\t', first + 1);
  if (second == std::string_view::npos) return 0;
  const std::string_view texts[3] = {input.substr(0, first),
                                     input.substr(first + 1, second - first - 1),
                                     input.substr(second + 1)};

  // What must happen: the first invalid text, else the divisor R + P.
  quellar::CgInputs in;
  std::int32_t* fields[3] = {&in.root, &in.tip, &in.sweep};
  int invalid = -1;
  for (int i = 0; i < 3 && invalid < 0; ++i) {
    if (!quellar::TryParseInt32Text(texts[i], fields[i])) invalid = i;
  }
  const std::int64_t a = in.root, b = in.tip, c = in.sweep;

  const quellar::NumberFormat format{};
  const auto answer = quellar::TryComputeWingCG(texts[0], texts[1], texts[2], format);
  auto answered_as = [&answer](quellar::ErrorKind kind, const std::string& message, int input) {
    const auto* error = std::get_if<quellar::CgError>(&answer);
    return error != nullptr && error->kind == kind && error->message == message &&
           error->input == input;
  };
  quellar::CgOutputs results;
  try {
    results = quellar::ComputeWingCG(texts[0], texts[1], texts[2], format);
  } catch (const quellar::EConvertError& error) {
    FUZZ_CHECK(invalid >= 0);
    FUZZ_CHECK(error.Message() ==
               "'" + std::string(texts[invalid]) + "' is not a valid integer value");
    FUZZ_CHECK(answered_as(quellar::ErrorKind::kConvertError, error.Message(), invalid));
    return 0;
  } catch (const quellar::EZeroDivide& error) {
    FUZZ_CHECK(invalid < 0 && a + b == 0 && a != 0);
    FUZZ_CHECK(error.Message() == quellar::kZeroDivideMessage);
    FUZZ_CHECK(answered_as(quellar::ErrorKind::kZeroDivide, error.Message(),
                           quellar::CgError::kRootAndTip));
    return 0;
  } catch (const quellar::EInvalidOp& error) {
    FUZZ_CHECK(invalid < 0 && a == 0 && b == 0);
    FUZZ_CHECK(error.Message() == quellar::kInvalidOpMessage);
    FUZZ_CHECK(answered_as(quellar::ErrorKind::kInvalidOp, error.Message(),
                           quellar::CgError::kRootAndTip));
    return 0;
  }
  FUZZ_CHECK(invalid < 0 && a + b != 0);
  const auto* answered = std::get_if<quellar::CgOutputs>(&answer);
  FUZZ_CHECK(answered != nullptr && answered->forward == results.forward &&
             answered->normal_text == results.normal_text &&
             answered->forward_text == results.forward_text);

  // The values alone are the same numbers, and the texts are theirs.
  const quellar::CgOutputs values = quellar::ComputeWingCGValues(in);
  FUZZ_CHECK(values.normal == results.normal && values.forward == results.forward);
  FUZZ_CHECK(results.normal_text ==
             quellar::FormatGeneral15(quellar::Extended::FromDouble(results.normal), format));
  FUZZ_CHECK(results.forward_text == quellar::FormatGeneral15(results.forward, format));

#if LDBL_MANT_DIG == 64
  // X = c (a + 2b) / (3 (a + b)) + (a^2 + ab + b^2) / (6 (a + b)) exactly;
  // the core rounds each term and the sum to double, so X lies within a few
  // units of 2^-53 of the larger term. Each product fits int64; their sum,
  // below 2^64, is taken unsigned.
  const long double sweep_term = static_cast<long double>(c) * static_cast<long double>(a + 2 * b) /
                                 (3.0L * static_cast<long double>(a + b));
  const long double quarter_chord = static_cast<long double>(static_cast<std::uint64_t>(a * a) +
                                                             static_cast<std::uint64_t>(a * b) +
                                                             static_cast<std::uint64_t>(b * b)) /
                                    (6.0L * static_cast<long double>(a + b));
  const long double expected = sweep_term + quarter_chord;
  const long double scale = std::fabs(sweep_term) + std::fabs(quarter_chord);
  FUZZ_CHECK(std::fabs(results.normal - expected) <= scale * 0x1p-50L);

  // The forward CG: 0.9 X, or 1.1 X ahead of the root, always ahead of X.
  long double forward;
  static_assert(sizeof(long double) >= 10);
  std::memcpy(&forward, &results.forward.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&forward) + 8, &results.forward.sign_exponent, 2);
  const long double factor = results.normal < 0 ? 1.1L : 0.9L;
  FUZZ_CHECK(forward == factor * static_cast<long double>(results.normal));
  FUZZ_CHECK(results.normal == 0 ? forward == 0 : forward < results.normal);
#endif
  return 0;
}
