// Where the centre of gravity of a tapered, possibly swept flying wing belongs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "quellar/numbers/errors.h"
#include "quellar/numbers/extended.h"
#include "quellar/numbers/number_format.h"

namespace quellar {

// The three dimensions in millimetres: root chord R, tip chord P and the
// sweep offset T of the tip's leading edge behind the root's (negative when
// the tips lie ahead of the root).
struct CgInputs {
  std::int32_t root = 0;
  std::int32_t tip = 0;
  std::int32_t sweep = 0;
};

struct CgOutputs {
  double normal = 0;  // X: quarter of the mean aerodynamic chord, from the root's leading edge
  Extended forward;   // F: ahead of X by a tenth of |X|, kept at 64-bit significand
  std::string normal_text;
  std::string forward_text;
};

// ForwardFactor, 0.9 rounded to a 64-bit significand (1/46116860184273879040 below 0.9).
inline constexpr Extended kForwardFactor = Extended::FromBits(0x3FFE, 0xE666666666666666u);
// 1.1 rounded to a 64-bit significand, for a normal CG ahead of the root.
inline constexpr Extended kForwardFactorAhead = Extended::FromBits(0x3FFF, 0x8CCCCCCCCCCCCCCDu);

// Why a calculation has no result.
struct CgError {
  ErrorKind kind = ErrorKind::kConvertError;
  // 0, 1 or 2: the root, tip or sweep text that is not a valid integer;
  // kRootAndTip for a zero divisor, which those two make together.
  int input = 0;
  std::string message;  // exactly as raised, without the final period

  static constexpr int kRootAndTip = -1;
};

// The non-throwing forms. Whatever the input, the result or error comes
// back as a value; only std::bad_alloc may be thrown.

// The numbers alone: X and F for parsed inputs (the texts stay empty), or
// EZeroDivide "Floating point division by zero" when R + P is 0 and R is
// not, EInvalidOp "Invalid floating point operation" when R = P = 0.
std::variant<CgOutputs, CgError> TryComputeWingCGValues(const CgInputs& inputs);

// Parses root, tip and sweep in that order (the first invalid text gives
// EConvertError, with the message of ParseInt32Text, and its input), then
// computes X and F as above and formats both with FormatGeneral15 in
// `format`: the normal text from X, the forward text from F.
std::variant<CgOutputs, CgError> TryComputeWingCG(std::string_view root_text,
                                                  std::string_view tip_text,
                                                  std::string_view sweep_text, NumberFormat format);

// The same for a caller that calculates many times in a row: on success
// appends the normal text, `between` and the forward text to *out and
// returns true; on failure sets *error, leaves *out as it was and returns
// false. Allocates nothing when *out and error->message have room.
bool TryAppendWingCG(std::string_view root_text, std::string_view tip_text,
                     std::string_view sweep_text, std::string_view between, NumberFormat format,
                     std::string* out, CgError* error);

// The raising forms: the same results, and each error raised as the
// exception class of its kind (EConvertError, EZeroDivide, EInvalidOp) with
// its message. No result exists after an error.
CgOutputs ComputeWingCGValues(const CgInputs& inputs);
CgOutputs ComputeWingCG(std::string_view root_text, std::string_view tip_text,
                        std::string_view sweep_text, NumberFormat format);

// The same into *out, reusing the capacity of its texts, so that repeated
// calls allocate nothing. After an error *out is as it was.
void ComputeWingCG(std::string_view root_text, std::string_view tip_text,
                   std::string_view sweep_text, NumberFormat format, CgOutputs* out);

// What the calculator's two results are, in a line each, and how far they
// go: the desktop's calculator shows none of it (its window stays as it
// always was); the web page shows it under the results.
struct CgResultNotes {
  std::string normal;   // the point at a quarter of the mean chord
  std::string forward;  // the point at 90 % of its distance from the leading edge
  std::string scope;    // estimates for a straight wing; the designer for the NP and a margin
};
CgResultNotes WingCgResultNotes();

}  // namespace quellar
