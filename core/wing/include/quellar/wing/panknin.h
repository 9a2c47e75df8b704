// The twist a swept flying wing needs, by Panknin's formula: the estimate
// builders make before the first glide, from the planform, the root and tip
// airfoils, the static margin and the lift coefficient the wing should trim
// at. It holds for a swept-back, straight-tapered wing twisted linearly from
// root to tip.
//
//   K1 = (3 + 2 l + l^2) / (4 (1 + l + l^2)),  K2 = 1 - K1,  l = tip / root chord
//   total = (K1 Cm0_root + K2 Cm0_tip - CL sm) / (1.4e-5 A^1.43 sweep)
//   geometric twist = total - (alpha0_root - alpha0_tip),  washout = -geometric twist
//
// with A the aspect ratio, sweep the quarter-chord line's angle in degrees,
// sm the static margin as a fraction of the MAC, CL the design lift
// coefficient, angles in degrees.
//
// Signs. An angle of twist is the tip's against the root's, positive with
// the tip's nose up. The total twist is that of the sections' zero-lift
// lines, as the formula gives it: negative, the usual case, puts the tip's
// zero-lift line nose down. The washout is the twist of the chords turned
// round, as builders state it: positive with the tip's leading edge down
// against the root's. A washout below 0 asks for the tip's nose up (wash-in),
// which happens when reflexed tip airfoils or the sweep already do more than
// the margin needs.
#pragma once

#include <string>
#include <variant>

namespace quellar {

struct PankninInputs {
  double aspect_ratio = 0;      // span^2 / area, > 0; a straight taper: 2 span / (root + tip chord)
  double root_chord = 0;        // > 0, any unit (only tip / root counts)
  double tip_chord = 0;         // > 0, the same unit
  double sweep = 0;             // quarter-chord line, degrees behind the span line, > 0 and < 90
  double root_zero_lift = 0;    // the root airfoil's zero-lift angle, degrees
  double root_moment = 0;       // the root airfoil's Cm0
  double tip_zero_lift = 0;     // the tip airfoil's zero-lift angle, degrees
  double tip_moment = 0;        // the tip airfoil's Cm0
  double static_margin = 0;     // % of the MAC (5 for 0.05)
  double lift_coefficient = 0;  // the design CL, > 0

  // Every member equal, exactly (so a NaN never equals itself).
  friend bool operator==(const PankninInputs&, const PankninInputs&) = default;
};

struct PankninTwist {
  double k1 = 0;           // the root airfoil's weight in the moment
  double k2 = 0;           // the tip airfoil's, 1 - k1
  double total_twist = 0;  // degrees, of the zero-lift lines, as the formula gives it
  double washout = 0;      // degrees of geometric washout, positive: tip's leading edge down
};

// Which input makes the formula inapplicable; kNone for inputs that are each
// in range but give no finite twist together.
enum class PankninField {
  kNone,
  kAspectRatio,
  kRootChord,
  kTipChord,
  kSweep,
  kRootZeroLift,
  kRootMoment,
  kTipZeroLift,
  kTipMoment,
  kStaticMargin,
  kLiftCoefficient,
};

// Why the formula does not apply, with a Portuguese message naming the
// input, for example "o enflechamento a 25 % da corda deve ser maior que 0°".
struct PankninError {
  PankninField field = PankninField::kNone;
  std::string message;
};

// K1, K2, the total twist and the washout for a wing, or the first input (in
// the order of PankninInputs) for which the formula does not apply: any
// non-finite value, an aspect ratio, chord or CL not above 0, a sweep not
// above 0 (straight or forward-swept wings, which the formula does not
// cover) or not below 90. Never throws.
std::variant<PankninTwist, PankninError> ComputePankninTwist(const PankninInputs& inputs);

}  // namespace quellar
