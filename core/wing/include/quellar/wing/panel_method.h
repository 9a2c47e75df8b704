// A section's inviscid flow by the linear-vorticity panel method: the
// surface carries a vortex sheet whose strength runs linearly between the
// nodes (it is the surface speed, the flow inside being at rest), the
// stream function is the same at every node, and the Kutta condition makes
// the flow leave the trailing edge smoothly. A blunt trailing edge is
// closed by a panel of uniform source and vortex strength, as large as the
// speed jump there times the sine and the cosine of the angle between that
// panel and the trailing edge's bisector (Drela 1989). The flows at 0 and
// 90 degrees are solved once; any angle of attack is their sum.
#pragma once

#include <variant>
#include <vector>

#include "quellar/wing/airfoil.h"

namespace quellar {

// The flow at one angle of attack, per unit freestream speed and chord.
struct InviscidFlow {
  // At each node: the surface speed along the node order (from the
  // trailing edge over the upper surface, so negative there when the flow
  // runs aft), and the pressure coefficient 1 - speed^2.
  std::vector<double> speed;
  std::vector<double> cp;
  double cl = 0;  // from the pressures, normal to the freestream
  double cm = 0;  // about the quarter chord (0.25, 0), nose up positive
};

class PanelSection {
 public:
  // The section of `nodes` (as PanelNodes lays them: from the trailing
  // edge over the upper surface and back, at least 10, leading edge near
  // (0, 0) and trailing edge near (1, 0)). A trailing edge whose ends lie
  // within kSharpTrailingEdge of each other is taken as sharp. Refused in
  // Portuguese when the nodes are too few or the system is singular (nodes
  // on top of each other).
  static std::variant<PanelSection, AirfoilError> Make(std::vector<AirfoilPoint> nodes);

  // The flow at `alpha` radians.
  InviscidFlow At(double alpha) const;

  const std::vector<AirfoilPoint>& nodes() const { return nodes_; }

  static constexpr double kSharpTrailingEdge = 1e-4;

 private:
  PanelSection() = default;
  std::vector<AirfoilPoint> nodes_;
  std::vector<double> speed_0_, speed_90_;  // the flows at alpha 0 and 90 degrees
};

}  // namespace quellar
