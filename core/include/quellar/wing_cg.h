// Where the centre of gravity of a tapered, possibly swept flying wing belongs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "quellar/extended.h"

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

// The numbers alone: X and F for parsed inputs. Raises EZeroDivide when
// R + P is 0 and R is not, EInvalidOp when R = P = 0.
CgOutputs ComputeWingCGValues(const CgInputs& inputs);

// Parses root, tip and sweep in that order (the first invalid text raises
// EConvertError), computes X and F and formats both with FormatGeneral15.
// The texts must not be empty. No result exists after an error.
CgOutputs ComputeWingCG(std::string_view root_text, std::string_view tip_text,
                        std::string_view sweep_text);

// The same into *out, reusing the capacity of its texts, so that repeated
// calls allocate nothing. After an error *out is as it was.
void ComputeWingCG(std::string_view root_text, std::string_view tip_text,
                   std::string_view sweep_text, CgOutputs* out);

}  // namespace quellar
