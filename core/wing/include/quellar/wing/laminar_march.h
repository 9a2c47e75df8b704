// The laminar boundary layer along a surface of given edge speed, marched
// downstream in the direct mode: the momentum and kinetic-energy integral
// equations with the laminar closure (laminar_closure.h), and the envelope
// amplification exponent n carried along, until transition (n reaches
// Ncrit), laminar separation (H reaches 4, where the direct mode has no
// solution: the coupled analysis carries on from there) or the end.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "quellar/wing/boundary_layer_point.h"

namespace quellar {

struct LaminarStation : BoundaryLayerPoint {
  double n = 0;  // amplification exponent of the most amplified wave
};

enum class LaminarEnd { kEnd, kTransition, kSeparation };

struct LaminarMarch {
  std::vector<LaminarStation> stations;  // from the first to the last one reached
  LaminarEnd end = LaminarEnd::kEnd;
  double end_xi = 0;  // where it ended: transition (interpolated), separation, or the last xi
};

// The march over stations xi (strictly increasing, the first > 0) with edge
// speeds ue (> 0, as many) at the chord Reynolds number `reynolds` and the
// critical exponent `ncrit`. The first station starts from the similar
// (Falkner-Skan) solution of the closure for ue ~ xi^m, m taken from the
// first two stations and kept within [0, 1] (1 at a stagnation point, 0 on
// a flat plate). Inputs out of those ranges are refused in Portuguese.
std::variant<LaminarMarch, std::string> MarchLaminar(const std::vector<double>& xi,
                                                     const std::vector<double>& ue, double reynolds,
                                                     double ncrit);

// The similar solution at pressure-gradient exponent m in [0, 1]: its shape
// H and B = Re_theta * theta / xi (theta^2 Re due/dxi at m = 1).
struct SimilarLaminarProfile {
  double h = 0;
  double b = 0;
};
SimilarLaminarProfile SimilarLaminar(double m);

}  // namespace quellar
