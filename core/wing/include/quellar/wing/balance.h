// Balancing a finished model on two supports.
#pragma once

#include <optional>

namespace quellar {

// A weighing: each support's reading (grams) and its x position (mm, from
// the root's leading edge, negative ahead of it), and where ballast would go.
struct BalanceReadings {
  double front_weight = 0;
  double front_position = 0;
  double rear_weight = 0;
  double rear_position = 0;
  double ballast_position = 0;
  double battery_weight = 0;  // 0: no battery move asked for

  // Every member equal, exactly (so a NaN never equals itself).
  friend bool operator==(const BalanceReadings&, const BalanceReadings&) = default;
};

// A CG this close to the target (mm) is on it; so is a ballast position.
inline constexpr double kBalanceTolerance = 0.05;

enum class BalanceVerdict {
  kOk,                // ballast reaches the target
  kAtTarget,          // already within kBalanceTolerance of the target
  kNoWeight,          // the total weight is 0 (or less)
  kBallastWrongSide,  // ballast at that position moves the CG away from the target
  kBallastAtTarget,   // the ballast position is the target itself (within kBalanceTolerance)
};

struct BalanceResult {
  BalanceVerdict verdict = BalanceVerdict::kOk;
  double total_weight = 0;   // g
  double measured_cg = 0;    // x, mm
  double static_margin = 0;  // % of the MAC that the measured CG gives against np
  double ballast = 0;        // g to add at ballast_position; 0 unless kOk
  // mm to move the battery (negative: forward) instead of adding ballast;
  // set whenever battery_weight > 0 and the verdict is not kNoWeight (0 at
  // the target).
  std::optional<double> battery_shift;
};

// The measured CG (the weights' moment over their sum), the static margin it
// gives against np, and how to reach target_cg, the CG for the chosen
// margin: ballast m at xb with (W cg + m xb) / (W + m) = target, or the
// battery moved by W (target - cg) / battery_weight. Requires mac > 0 and
// finite readings; a total weight of 0 or less gives kNoWeight and nothing
// else. Weights in grams, positions in mm.
BalanceResult ComputeBalance(const BalanceReadings& readings, double np, double mac,
                             double target_cg);

}  // namespace quellar
