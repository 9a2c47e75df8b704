#include "quellar/vortex_lattice.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace quellar {
namespace {

// Where a spacing puts things along the half span h: t from 0 (root) to 1
// (tip), y = t h (uniform) or y = h (1 - cos(pi t)) / 2 (cosine).
struct SpanwiseMap {
  double half_span;
  SpanwiseSpacing spacing;

  double Parameter(double y) const {
    if (spacing == SpanwiseSpacing::kUniform) return y / half_span;
    return std::acos(std::clamp(1 - 2 * y / half_span, -1.0, 1.0)) / std::numbers::pi;
  }
  double Station(double t) const {
    if (spacing == SpanwiseSpacing::kUniform) return t * half_span;
    return half_span * (1 - std::cos(std::numbers::pi * t)) / 2;
  }
};

// A chordwise section: leading edge and chord at station y.
struct Section {
  double y, x_leading, chord;
};

// The strips of the half wing: their edges (ascending from 0 to the tip)
// and the section through each strip's control points, each by linear
// interpolation within the panel that holds it. The edges lie at equal steps
// of t, and every panel break is an edge too: the nearest step moves onto a
// break within a quarter of a step of it, otherwise the break is added. The
// control section lies at the middle of the strip in t.
struct Strips {
  std::vector<Section> edges;
  std::vector<Section> controls;
};

Strips CutStrips(const std::vector<Station>& stations, int strips, SpanwiseSpacing spacing) {
  const SpanwiseMap map{stations.back().y, spacing};
  const auto steps = static_cast<std::size_t>(strips);
  // The edges as (t, y): the steps, then the breaks at their exact stations.
  struct Edge {
    double t, y;
    bool moved;
  };
  std::vector<Edge> edges;
  for (std::size_t k = 0; k <= steps; ++k) {
    const double t = static_cast<double>(k) / static_cast<double>(steps);
    edges.push_back({t, k == steps ? stations.back().y : map.Station(t), false});
  }
  for (std::size_t p = 1; p + 1 < stations.size(); ++p) {
    const double at = map.Parameter(stations[p].y);
    const auto nearest = static_cast<std::size_t>(std::lround(at * static_cast<double>(steps)));
    Edge& step = edges[std::min(nearest, steps)];
    if (nearest > 0 && nearest < steps && !step.moved &&
        std::fabs(step.t - at) * static_cast<double>(steps) <= 0.25) {
      step = {at, stations[p].y, true};
    } else {
      edges.push_back({at, stations[p].y, true});
    }
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y < b.y; });
  // Panels narrower than rounding leave edges on top of each other: one is
  // enough, and a strip of no width would make the system singular.
  edges.erase(std::unique(edges.begin(), edges.end(),
                          [](const Edge& a, const Edge& b) { return !(b.y > a.y); }),
              edges.end());

  Strips out;
  std::size_t panel = 1;
  // The section at station y of panel `panel`.
  const auto section_at = [&](double y) {
    const Station& in = stations[panel - 1];
    const Station& tip = stations[panel];
    const double f = tip.y > in.y ? std::clamp((y - in.y) / (tip.y - in.y), 0.0, 1.0) : 1.0;
    return Section{y, in.x_leading + f * (tip.x_leading - in.x_leading),
                   in.chord + f * (tip.chord - in.chord)};
  };
  out.edges.push_back({0, 0, stations.front().chord});
  for (std::size_t k = 1; k < edges.size(); ++k) {
    // The panel of strip k - 1: the first whose outer break lies at or
    // beyond the strip's middle.
    const double middle = map.Station((edges[k - 1].t + edges[k].t) / 2);
    while (panel + 1 < stations.size() && middle > stations[panel].y) ++panel;
    out.controls.push_back(section_at(middle));
    out.edges.push_back(section_at(edges[k].y));
  }
  return out;
}

// Downwash (times 4 pi, for unit circulation) at P in the wing's plane from
// the straight vortex from A to B, given r1 = P - A, r2 = P - B and their
// lengths.
inline double SegmentDownwash(double r1x, double r1y, double n1, double r2x, double r2y,
                              double n2) {
  const double denominator = n1 * n2 * (n1 * n2 + r1x * r2x + r1y * r2y);
  return denominator > 0 ? (r1x * r2y - r1y * r2x) * (n1 + n2) / denominator : 0;
}

// The same from the semi-infinite vortex leaving Q along +x (the wake),
// given r = P - Q and its length: (1 + rx / |r|) / ry, which has no
// cancellation on either side of Q.
inline double TrailingDownwash(double rx, double ry, double n) {
  return ry != 0 ? (1 + rx / n) / ry : 0;
}

// One lattice solve, without extrapolation.
LatticeResult SolveOnce(const std::vector<Station>& stations, double area, int chordwise,
                        int spanwise, SpanwiseSpacing spacing) {
  const Strips cut = CutStrips(stations, spanwise, spacing);
  const std::size_t strips = cut.controls.size();
  const std::size_t nodes = strips + 1;
  const std::size_t rows = static_cast<std::size_t>(chordwise);
  const std::size_t boxes = rows * strips;

  // Row k's bound vortex runs at a quarter of its boxes' chord through the
  // nodes (node_x[k * nodes + e], node_y[e]). Box (k, s), numbered
  // k * strips + s, is row k of strip s: its horseshoe comes from downstream
  // to node s, runs to node s + 1 and leaves downstream again. Its control
  // point lies at three quarters of the box's chord.
  std::vector<double> node_x(rows * nodes), node_y(nodes);
  std::vector<double> control_x(boxes), control_y(boxes);
  for (std::size_t e = 0; e < nodes; ++e) node_y[e] = cut.edges[e].y;
  for (std::size_t k = 0; k < rows; ++k) {
    const double quarter = (static_cast<double>(k) + 0.25) / static_cast<double>(rows);
    const double three_quarters = (static_cast<double>(k) + 0.75) / static_cast<double>(rows);
    for (std::size_t e = 0; e < nodes; ++e) {
      node_x[k * nodes + e] = cut.edges[e].x_leading + quarter * cut.edges[e].chord;
    }
    for (std::size_t s = 0; s < strips; ++s) {
      control_x[k * strips + s] =
          cut.controls[s].x_leading + three_quarters * cut.controls[s].chord;
      control_y[k * strips + s] = cut.controls[s].y;
    }
  }

  // Influence of each horseshoe and its mirror image on each control point;
  // the mirror image's downwash at (x, y) is the horseshoe's own at (x, -y).
  // Every node's distance serves the two trailing legs and two bound
  // vortices that meet there.
  const auto size = static_cast<Eigen::Index>(boxes);
  Eigen::MatrixXd influence = Eigen::MatrixXd::Zero(size, size);
  std::vector<double> distance(rows * nodes), trailing(rows * nodes);
  for (std::size_t i = 0; i < boxes; ++i) {
    const double px = control_x[i];
    for (const double py : {control_y[i], -control_y[i]}) {
      for (std::size_t n = 0; n < rows * nodes; ++n) {
        const double rx = px - node_x[n], ry = py - node_y[n % nodes];
        distance[n] = std::sqrt(rx * rx + ry * ry);
        trailing[n] = TrailingDownwash(rx, ry, distance[n]);
      }
      for (std::size_t k = 0; k < rows; ++k) {
        const std::size_t row = k * nodes;
        for (std::size_t s = 0; s < strips; ++s) {
          const std::size_t a = row + s, b = a + 1;
          influence(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(k * strips + s)) +=
              SegmentDownwash(px - node_x[a], py - node_y[s], distance[a], px - node_x[b],
                              py - node_y[s + 1], distance[b]) +
              trailing[b] - trailing[a];
        }
      }
    }
  }

  // Flow tangency at unit incidence and unit speed: the downwash induced by
  // the circulations (times 4 pi) cancels the incidence's upwash. The
  // factorisation overwrites the matrix rather than copying it.
  const Eigen::PartialPivLU<Eigen::Ref<Eigen::MatrixXd>> factors(influence);
  const Eigen::VectorXd circulation =
      factors.solve(Eigen::VectorXd::Constant(size, -4 * std::numbers::pi));

  // A box's lift is rho V Gamma times its bound vortex's width, acting at the
  // bound vortex's middle.
  double lift = 0, moment = 0;
  for (std::size_t k = 0; k < rows; ++k) {
    for (std::size_t s = 0; s < strips; ++s) {
      const double box_lift =
          circulation(static_cast<Eigen::Index>(k * strips + s)) * (node_y[s + 1] - node_y[s]);
      lift += box_lift;
      moment += box_lift * (node_x[k * nodes + s] + node_x[k * nodes + s + 1]) / 2;
    }
  }
  LatticeResult result;
  result.np = moment / lift;
  // Both halves' lift over the dynamic pressure and the whole area.
  result.cl_alpha = 4 * lift / area;
  result.chordwise = chordwise;
  result.spanwise = static_cast<int>(strips);
  return result;
}

}  // namespace

LatticeResult SolveVortexLattice(const Planform& planform, const LatticeOptions& options) {
  const std::vector<Station> stations = PlanformStations(planform);
  const double area = ComputeGeometry(planform).area;
  const int limit = options.extrapolate ? 2 : 1;
  const int chordwise = std::clamp(options.chordwise > 0 ? options.chordwise : kDefaultChordwise, 1,
                                   kMaxChordwise / limit);
  const int spanwise = std::clamp(options.spanwise > 0 ? options.spanwise : kDefaultSpanwise, 1,
                                  kMaxSpanwise / limit);
  const LatticeResult coarse = SolveOnce(stations, area, chordwise, spanwise, options.spacing);
  if (!options.extrapolate) return coarse;
  // Both results approach the converged ones as the boxes' size, so the
  // error halves with the lattice doubled both ways.
  const LatticeResult fine =
      SolveOnce(stations, area, 2 * chordwise, 2 * spanwise, options.spacing);
  LatticeResult result = coarse;
  result.np = 2 * fine.np - coarse.np;
  result.cl_alpha = 2 * fine.cl_alpha - coarse.cl_alpha;
  return result;
}

}  // namespace quellar
