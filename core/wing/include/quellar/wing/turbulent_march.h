// The turbulent boundary layer along a surface of given edge speed, marched
// downstream in the direct mode: the momentum and kinetic-energy integral
// equations with the turbulent closure (turbulent_closure.h) and the lag
// equation for the maximum shear-stress coefficient,
//   (delta / c_tau) d c_tau / dxi = 4.2 (sqrt(C_tau,EQ) - sqrt(c_tau)),
// until the end or turbulent separation (H near the closure's H0, where
// the direct mode loses H: the coupled analysis carries on from there).
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "quellar/wing/boundary_layer_point.h"

namespace quellar {

struct TurbulentStation : BoundaryLayerPoint {
  double c_tau = 0;  // maximum shear-stress coefficient
};

struct TurbulentMarch {
  std::vector<TurbulentStation> stations;  // the start, then every station reached
  bool separated = false;
  double end_xi = 0;  // the last station reached
};

// The march from `start` (its xi, ue, theta, h and c_tau, its cf unused; theta > 0,
// 1.05 < h < 3, c_tau > 0) over the stations xi (strictly increasing, all
// beyond start.xi) with edge speeds ue (> 0) at the chord Reynolds number
// `reynolds`. Inputs out of those ranges are refused in Portuguese.
std::variant<TurbulentMarch, std::string> MarchTurbulent(const TurbulentStation& start,
                                                         const std::vector<double>& xi,
                                                         const std::vector<double>& ue,
                                                         double reynolds);

}  // namespace quellar
