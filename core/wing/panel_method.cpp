#include "quellar/wing/panel_method.h"

#include <Eigen/Dense>
#include <cmath>
#include <cstddef>

#include "panel_influence.h"

namespace quellar {

std::variant<PanelSection, AirfoilError> PanelSection::Make(std::vector<AirfoilPoint> nodes) {
  const auto n = static_cast<Eigen::Index>(nodes.size());
  if (n < 10) return AirfoilError{"nós de menos para o método dos painéis (são precisos 10)", 0};
  const auto at = [&](Eigen::Index i) { return nodes[static_cast<std::size_t>(i)]; };
  const AirfoilPoint first = at(0), last = at(n - 1);
  const bool sharp = std::hypot(first.x - last.x, first.z - last.z) < kSharpTrailingEdge;

  // Unknowns: the node speeds, then the stream function of the surface.
  Eigen::MatrixXd system = Eigen::MatrixXd::Zero(n + 1, n + 1);
  Eigen::MatrixXd right(n + 1, 2);
  for (Eigen::Index i = 0; i < n; ++i) {
    const AirfoilPoint p = at(i);
    for (Eigen::Index j = 0; j + 1 < n; ++j) {
      const panel::VortexStream v = panel::LinearVortexStream(p, at(j), at(j + 1));
      system(i, j) += v.at_a;
      system(i, j + 1) += v.at_b;
    }
    system(i, n) = -1;
    // The freestream's stream function z cos(alpha) - x sin(alpha) moved
    // to the right-hand side, for alpha 0 and 90 degrees.
    right(i, 0) = -p.z;
    right(i, 1) = p.x;
  }
  if (!sharp) {
    // The trailing-edge panel from the lower surface's end to the upper's.
    const double sx = first.x - last.x, sz = first.z - last.z;
    const double gap = std::hypot(sx, sz);
    // The bisector of the two sides' directions as they leave the edge.
    const auto leaving = [](AirfoilPoint from, AirfoilPoint to) {
      const double length = std::hypot(to.x - from.x, to.z - from.z);
      return AirfoilPoint{(to.x - from.x) / length, (to.z - from.z) / length};
    };
    const AirfoilPoint upper = leaving(at(1), first), lower = leaving(at(n - 2), last);
    const double t = std::hypot(upper.x + lower.x, upper.z + lower.z);
    const double tx = (upper.x + lower.x) / t, tz = (upper.z + lower.z) / t;
    const double across = std::abs(sx * tz - sz * tx) / gap;  // |s x t|
    const double along = std::abs(sx * tx + sz * tz) / gap;   // |s . t|
    for (Eigen::Index i = 0; i < n; ++i) {
      const AirfoilPoint p = at(i);
      const panel::VortexStream v = panel::LinearVortexStream(p, last, first);
      const double vortex = v.at_a + v.at_b;
      const double source = panel::UniformSourceStream(p, last, first);
      // source strength (speed_last - speed_first) |s x t| / 2, vortex
      // strength (speed_first - speed_last) |s . t| / 2.
      const double per_jump = 0.5 * (across * source - along * vortex);
      system(i, n - 1) += per_jump;
      system(i, 0) -= per_jump;
    }
  } else {
    // Both ends are one point, so their equations are one: the last is
    // replaced by a smooth speed at the trailing edge: the second
    // differences of the speeds towards it are the same on both sides (the
    // sides' speeds being opposite in the node order, this is the one
    // condition that the flow at alpha 0 of a symmetric section needs).
    system.row(n - 1).setZero();
    right.row(n - 1).setZero();
    system(n - 1, 0) = 1;
    system(n - 1, 1) = -2;
    system(n - 1, 2) = 1;
    system(n - 1, n - 1) = -1;
    system(n - 1, n - 2) = 2;
    system(n - 1, n - 3) = -1;
  }
  // The Kutta condition: equal speeds leaving both sides.
  system(n, 0) = 1;
  system(n, n - 1) = 1;
  right.row(n).setZero();

  const Eigen::PartialPivLU<Eigen::MatrixXd> lu(system);
  if (!(lu.rcond() > 1e-14)) {
    return AirfoilError{"o método dos painéis não tem solução para estes nós", 0};
  }
  const Eigen::MatrixXd speeds = lu.solve(right);
  if (!speeds.allFinite()) {
    return AirfoilError{"o método dos painéis não tem solução para estes nós", 0};
  }
  PanelSection section;
  section.nodes_ = std::move(nodes);
  section.speed_0_.resize(static_cast<std::size_t>(n));
  section.speed_90_.resize(static_cast<std::size_t>(n));
  for (Eigen::Index i = 0; i < n; ++i) {
    section.speed_0_[static_cast<std::size_t>(i)] = speeds(i, 0);
    section.speed_90_[static_cast<std::size_t>(i)] = speeds(i, 1);
  }
  return section;
}

InviscidFlow PanelSection::At(double alpha) const {
  const std::size_t n = nodes_.size();
  const double c = std::cos(alpha), s = std::sin(alpha);
  InviscidFlow flow;
  flow.speed.resize(n);
  flow.cp.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    flow.speed[i] = c * speed_0_[i] + s * speed_90_[i];
    flow.cp[i] = 1 - flow.speed[i] * flow.speed[i];
  }
  // The pressure force on each panel (cp linear along it) on the outward
  // normal (dz, -dx) of a counterclockwise contour, and its moment.
  double fx = 0, fz = 0, moment = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const AirfoilPoint a = nodes_[i], b = nodes_[i + 1];
    const double dx = b.x - a.x, dz = b.z - a.z;
    const double mean = 0.5 * (flow.cp[i] + flow.cp[i + 1]);
    // integral over the panel of cp times the lever (cp and the point both
    // linear in the panel's parameter t from 0 to 1).
    const double ca = flow.cp[i], cb = flow.cp[i + 1];
    const auto first_moment = [&](double start, double step) {
      return ca * (start / 2 + step / 6) + cb * (start / 2 + step / 3);
    };
    fx += -mean * dz;
    fz += mean * dx;
    moment -= first_moment(a.x - 0.25, dx) * dx + first_moment(a.z, dz) * dz;
  }
  flow.cl = fz * c - fx * s;
  flow.cm = moment;
  return flow;
}

}  // namespace quellar
