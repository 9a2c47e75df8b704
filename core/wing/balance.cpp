#include "quellar/wing/balance.h"

#include <cmath>

namespace quellar {

BalanceResult ComputeBalance(const BalanceReadings& readings, double np, double mac,
                             double target_cg) {
  BalanceResult result;
  const double weight = readings.front_weight + readings.rear_weight;
  result.total_weight = weight;
  if (!(weight > 0)) {
    result.verdict = BalanceVerdict::kNoWeight;
    return result;
  }
  // The weights' moment about the root's leading edge over their sum.
  const double cg = (readings.front_weight * readings.front_position +
                     readings.rear_weight * readings.rear_position) /
                    weight;
  result.measured_cg = cg;
  result.static_margin = (np - cg) / mac * 100;
  const bool at_target = std::fabs(cg - target_cg) <= kBalanceTolerance;
  // A battery of weight b moved by d moves the CG by b d / W.
  if (readings.battery_weight > 0) {
    result.battery_shift = at_target ? 0 : weight * (target_cg - cg) / readings.battery_weight;
  }
  if (at_target) {
    result.verdict = BalanceVerdict::kAtTarget;
    return result;
  }
  // Ballast m at xb: (W cg + m xb) / (W + m) = target, so
  // m = W (cg - target) / (target - xb), which is positive only when the
  // target lies between the CG and the ballast.
  const double lever = target_cg - readings.ballast_position;
  if (std::fabs(lever) <= kBalanceTolerance) {
    result.verdict = BalanceVerdict::kBallastAtTarget;
    return result;
  }
  const double ballast = weight * (cg - target_cg) / lever;
  if (!(ballast > 0)) {
    result.verdict = BalanceVerdict::kBallastWrongSide;
    return result;
  }
  result.verdict = BalanceVerdict::kOk;
  result.ballast = ballast;
  return result;
}

}  // namespace quellar
