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
};

enum class BalanceVerdict {
  kOk,                // ballast (or a battery move) reaches the target
  kAtTarget,          // already within 0.05 mm of the target
  kNoWeight,          // the total weight is 0 (or less)
  kBallastWrongSide,  // ballast at that position moves the CG away from the target
  kBallastAtTarget,   // the ballast position is the target itself
};

struct BalanceResult {
  BalanceVerdict verdict = BalanceVerdict::kOk;
  double total_weight = 0;              // g
  double measured_cg = 0;               // x, mm
  double static_margin = 0;             // % of the MAC that the measured CG gives against np
  double ballast = 0;                   // g to add at ballast_position; 0 unless kOk
  std::optional<double> battery_shift;  // mm to move the battery (negative: forward)
};

// Requires mac > 0. target_cg is the CG for the chosen margin.
BalanceResult ComputeBalance(const BalanceReadings& readings, double np, double mac,
                             double target_cg);

}  // namespace quellar
