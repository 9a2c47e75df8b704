#include "quellar/wing/vortex_lattice.h"

#include "quellar/wing/trefftz_plane.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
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
// interpolation within the panel that holds it.
struct Strips {
  std::vector<Section> edges;
  std::vector<Section> controls;
  // Each control section's panel (0-based) and how far across it it lies,
  // from 0 (its inner end) to 1 (its tip).
  std::vector<std::size_t> panel;
  std::vector<double> across;
};

// How many strips each panel gets: its share of the half span in t, at least
// one, `strips` in all (or one a panel when there are more panels). Each
// strip goes to the panel furthest below its share, the first on a tie.
std::vector<int> ShareStrips(const std::vector<Station>& stations, int strips,
                             SpanwiseSpacing spacing) {
  const SpanwiseMap map{stations.back().y, spacing};
  const std::size_t panels = stations.size() - 1;
  const int total = std::max(strips, static_cast<int>(panels));
  std::vector<double> share(panels);
  for (std::size_t p = 0; p < panels; ++p) {
    share[p] = (map.Parameter(stations[p + 1].y) - map.Parameter(stations[p].y)) * total;
  }
  std::vector<int> counts(panels, 1);
  for (int given = static_cast<int>(panels); given < total; ++given) {
    std::size_t neediest = 0;
    for (std::size_t p = 1; p < panels; ++p) {
      if (share[p] - counts[p] > share[neediest] - counts[neediest]) neediest = p;
    }
    ++counts[neediest];
  }
  return counts;
}

// Panel p's counts[p] * scale strips lie at equal steps of t between its
// ends, their control sections at the middle of each step, so that the
// lattice with scale k cuts every strip of scale 1 into k. Steps narrower
// than rounding (in panels narrower than rounding, or where the spacing is
// flat at the root) join the next: a strip of no width would make the
// system singular.
Strips CutStrips(const std::vector<Station>& stations, const std::vector<int>& counts, int scale,
                 SpanwiseSpacing spacing) {
  const SpanwiseMap map{stations.back().y, spacing};
  Strips out;
  out.edges.push_back({0, 0, stations.front().chord});
  for (std::size_t p = 1; p < stations.size(); ++p) {
    const Station& in = stations[p - 1];
    const Station& tip = stations[p];
    // The section at station y of this panel.
    const auto across = [&](double y) {
      return tip.y > in.y ? std::clamp((y - in.y) / (tip.y - in.y), 0.0, 1.0) : 1.0;
    };
    const auto section_at = [&](double y) {
      const double f = across(y);
      return Section{y, in.x_leading + f * (tip.x_leading - in.x_leading),
                     in.chord + f * (tip.chord - in.chord)};
    };
    const double t0 = map.Parameter(in.y), t1 = map.Parameter(tip.y);
    const int n = counts[p - 1] * scale;
    double t_start = t0;
    for (int j = 1; j <= n; ++j) {
      const double t_end = t0 + (t1 - t0) * j / n;
      const double y_start = out.edges.back().y;
      const double y_end = j == n ? tip.y : std::clamp(map.Station(t_end), in.y, tip.y);
      if (!(y_end > y_start)) continue;
      const double middle = std::clamp(map.Station((t_start + t_end) / 2), y_start, y_end);
      out.controls.push_back(section_at(middle));
      out.panel.push_back(p - 1);
      out.across.push_back(across(middle));
      out.edges.push_back(section_at(y_end));
      t_start = t_end;
    }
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

// The boxes along one panel's chord: each one's bound vortex and control
// point as fractions of the chord, and whether it lies on the elevon.
struct ChordBoxes {
  std::vector<double> quarter, three_quarters;
  std::vector<bool> on_elevon;
};

// `ahead` equal boxes from the leading edge to the hinge and `behind` from
// the hinge to the trailing edge. Without an elevon (behind 0, hinge 1) the
// fractions are exactly (k + 1/4) / n and (k + 3/4) / n.
ChordBoxes CutChord(int ahead, int behind, double hinge) {
  ChordBoxes out;
  const auto cut = [&out](double from, double to, int n, bool on_elevon) {
    for (int k = 0; k < n; ++k) {
      const double boxes = static_cast<double>(n);
      out.quarter.push_back(from + (to - from) * ((static_cast<double>(k) + 0.25) / boxes));
      out.three_quarters.push_back(from + (to - from) * ((static_cast<double>(k) + 0.75) / boxes));
      out.on_elevon.push_back(on_elevon);
    }
  };
  cut(0, hinge, ahead, false);
  cut(hinge, 1, behind, true);
  return out;
}

// The wing's shape as the solve needs it: sections (empty or one more than
// the panels) and elevons (empty or one a panel), already checked, and the
// boxes behind each elevon's hinge at the coarsest lattice.
struct ShapeInput {
  const WingShape* shape = nullptr;
  bool shaped = false;      // some twist or camber: the shape's load is solved
  int groups = 0;           // elevon groups solved, 0 to the highest used
  std::vector<int> behind;  // per panel: boxes behind the hinge (0: no elevon)
  // Per section with a camber line: its zero-lift angle (radians) and its
  // moment about the quarter chord by thin-airfoil theory (0 without one).
  std::vector<double> zero_lift, moment;
};

// The loads of one lattice solve, without extrapolation; `bad_section` is
// set (and the shape's load left out) where a camber slope is not finite.
struct Solution {
  LatticeResult flat;
  WingLoad alpha, shape;
  std::vector<WingLoad> elevons;
  std::vector<LatticeStrip> strips;
  std::vector<double> induced_drag;
  int bad_section = -1;
};

double Slope(const std::vector<SectionShape>& sections, std::size_t section, double fraction) {
  const auto& slope = sections[section].camber_slope;
  return slope ? slope(fraction) : 0;
}

// Thin-airfoil theory on a section's camber slope s(x), x = (1 - cos t) / 2:
//   alpha0 = -(1 / pi) int_0^pi s (cos t - 1) dt,  Cm_c/4 = (1 / 2) int_0^pi s (cos 2t - cos t) dt,
// by the midpoint rule on kThinAirfoilSteps steps of t (the camber lines of
// generated and imported sections have their points at equal steps of t,
// kCamberIntervals of them, between which the slope is smooth). NaN for a
// slope that is not finite somewhere.
constexpr int kThinAirfoilSteps = 800;
std::pair<double, double> ThinAirfoilOf(const std::function<double(double)>& slope) {
  double lift = 0, moment = 0;
  const double step = std::numbers::pi / kThinAirfoilSteps;
  for (int i = 0; i < kThinAirfoilSteps; ++i) {
    const double t = (i + 0.5) * step;
    const double s = slope((1 - std::cos(t)) / 2);
    lift += s * (std::cos(t) - 1);
    moment += s * (std::cos(2 * t) - std::cos(t));
  }
  return {-lift * step / std::numbers::pi, moment * step / 2};
}

// What the boxes along one chord make of a camber line in two dimensions,
// against thin-airfoil theory: the incidence to add to every box and the
// moment about the quarter chord to add to the section so that the section
// alone, on these boxes, has the theory's zero-lift angle and moment. A few
// boxes sample the slope at a few points only, which misses much of a
// steep nose (a 230-type reflexed line, Cm0 0.001, came out near -0.02 on
// two boxes), and an elevon's hinge, which moves the boxes, would move it.
// The corrections vanish as the boxes get finer.
struct ChordCorrection {
  double incidence = 0;  // radians
  double moment = 0;
};
ChordCorrection CorrectChord(const ChordBoxes& boxes, const std::function<double(double)>& slope,
                             double zero_lift, double moment) {
  // A vortex gamma at xi induces gamma / (2 pi (x - xi)) downward at x.
  const auto n = static_cast<Eigen::Index>(boxes.quarter.size());
  Eigen::MatrixXd influence(n, n);
  Eigen::MatrixXd tilts(n, 2);
  for (Eigen::Index i = 0; i < n; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    for (Eigen::Index j = 0; j < n; ++j) {
      influence(i, j) =
          1 / (2 * std::numbers::pi *
               (boxes.three_quarters[ui] - boxes.quarter[static_cast<std::size_t>(j)]));
    }
    tilts(i, 0) = 1;                                 // unit incidence
    tilts(i, 1) = -slope(boxes.three_quarters[ui]);  // the camber
  }
  const Eigen::MatrixXd gamma = influence.partialPivLu().solve(tilts);
  // Lift 2 sum gamma; moment about the quarter chord -2 sum gamma (xi - 1/4).
  double lift[2] = {0, 0}, pitch[2] = {0, 0};
  for (int c = 0; c < 2; ++c) {
    for (Eigen::Index j = 0; j < n; ++j) {
      lift[c] += 2 * gamma(j, c);
      pitch[c] -= 2 * gamma(j, c) * (boxes.quarter[static_cast<std::size_t>(j)] - 0.25);
    }
  }
  ChordCorrection out;
  out.incidence = -zero_lift - lift[1] / lift[0];
  out.moment = moment - (pitch[1] + pitch[0] * out.incidence);
  return out;
}

// One lattice solve, without extrapolation.
Solution SolveOnce(const std::vector<Station>& stations, double area, int chordwise,
                   const std::vector<int>& counts, int scale, SpanwiseSpacing spacing,
                   const ShapeInput& input) {
  const Strips cut = CutStrips(stations, counts, scale, spacing);
  const std::size_t strips = cut.controls.size();
  const std::size_t rows = static_cast<std::size_t>(chordwise);
  const std::size_t boxes = rows * strips;
  const std::size_t panels = stations.size() - 1;

  // Every panel's boxes along the chord.
  std::vector<ChordBoxes> chord(panels);
  for (std::size_t p = 0; p < panels; ++p) {
    const int behind = input.behind.empty() ? 0 : input.behind[p];
    const double hinge = behind > 0 ? (*input.shape->elevons[p]).hinge : 1;
    chord[p] = CutChord((chordwise / scale - behind) * scale, behind * scale, hinge);
  }

  // Each panel's corrections at its inner and outer section, for its boxes.
  std::vector<std::pair<ChordCorrection, ChordCorrection>> corrections(panels);
  if (input.shaped) {
    const std::vector<SectionShape>& sections = input.shape->sections;
    const auto correct = [&](std::size_t p, std::size_t section) {
      if (!sections[section].camber_slope) return ChordCorrection{};
      return CorrectChord(chord[p], sections[section].camber_slope, input.zero_lift[section],
                          input.moment[section]);
    };
    for (std::size_t p = 0; p < panels; ++p) corrections[p] = {correct(p, p), correct(p, p + 1)};
  }

  // Row k's bound vortices run at a quarter of its boxes' chord. Box (k, s),
  // numbered k * strips + s, is row k of strip s: its horseshoe comes from
  // downstream to node box_a, runs to node box_b and leaves downstream
  // again; neighbouring boxes of one row share the node between them unless
  // their panels cut the chord differently. Its control point lies at three
  // quarters of the box's chord.
  std::vector<double> node_x, node_y;
  std::vector<std::size_t> box_a(boxes), box_b(boxes);
  std::vector<double> control_x(boxes), control_y(boxes);
  for (std::size_t k = 0; k < rows; ++k) {
    for (std::size_t s = 0; s < strips; ++s) {
      const ChordBoxes& c = chord[cut.panel[s]];
      const std::size_t box = k * strips + s;
      const double a = cut.edges[s].x_leading + c.quarter[k] * cut.edges[s].chord;
      if (s == 0 || node_x.back() != a) {
        node_x.push_back(a);
        node_y.push_back(cut.edges[s].y);
      }
      box_a[box] = node_x.size() - 1;
      node_x.push_back(cut.edges[s + 1].x_leading + c.quarter[k] * cut.edges[s + 1].chord);
      node_y.push_back(cut.edges[s + 1].y);
      box_b[box] = node_x.size() - 1;
      control_x[box] = cut.controls[s].x_leading + c.three_quarters[k] * cut.controls[s].chord;
      control_y[box] = cut.controls[s].y;
    }
  }

  // Influence of each horseshoe and its mirror image on each control point;
  // the mirror image's downwash at (x, y) is the horseshoe's own at (x, -y).
  // Every node's distance serves the two trailing legs and two bound
  // vortices that meet there.
  const auto size = static_cast<Eigen::Index>(boxes);
  const std::size_t nodes = node_x.size();
  Eigen::MatrixXd influence = Eigen::MatrixXd::Zero(size, size);
  std::vector<double> distance(nodes), trailing(nodes);
  for (std::size_t i = 0; i < boxes; ++i) {
    const double px = control_x[i];
    for (const double py : {control_y[i], -control_y[i]}) {
      for (std::size_t n = 0; n < nodes; ++n) {
        const double rx = px - node_x[n], ry = py - node_y[n];
        distance[n] = std::sqrt(rx * rx + ry * ry);
        trailing[n] = TrailingDownwash(rx, ry, distance[n]);
      }
      for (std::size_t j = 0; j < boxes; ++j) {
        const std::size_t a = box_a[j], b = box_b[j];
        influence(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) +=
            SegmentDownwash(px - node_x[a], py - node_y[a], distance[a], px - node_x[b],
                            py - node_y[b], distance[b]) +
            trailing[b] - trailing[a];
      }
    }
  }

  // Flow tangency at unit speed: the downwash induced by the circulations
  // (times 4 pi) cancels the upwash of the normal's tilt, in radians: the
  // incidence (1), the twist less the camber slope, an elevon's degree.
  Solution out;
  const Eigen::Index shape_column = input.shaped ? 0 : -1;
  const Eigen::Index columns = (input.shaped ? 1 : 0) + input.groups;
  Eigen::MatrixXd tilts = Eigen::MatrixXd::Zero(size, columns);
  const double degree = std::numbers::pi / 180;
  for (std::size_t k = 0; k < rows; ++k) {
    for (std::size_t s = 0; s < strips; ++s) {
      const std::size_t p = cut.panel[s];
      const auto box = static_cast<Eigen::Index>(k * strips + s);
      if (input.shaped) {
        const std::vector<SectionShape>& sections = input.shape->sections;
        const double fraction = chord[p].three_quarters[k];
        const double inner = Slope(sections, p, fraction), outer = Slope(sections, p + 1, fraction);
        if (!std::isfinite(inner) || !std::isfinite(outer)) {
          out.bad_section = static_cast<int>(std::isfinite(inner) ? p + 1 : p);
          return out;
        }
        // The panel's surface is ruled between its end sections: the point at
        // each chord fraction moves along a straight line from one to the
        // other, so heights, not angles, vary linearly, and the local angle is
        // the ends' angles weighted by their chords' shares.
        const double u = cut.across[s];
        const double in_share = (1 - u) * stations[p].chord, out_share = u * stations[p + 1].chord;
        const double local = in_share + out_share;
        const auto& [in_fix, out_fix] = corrections[p];
        const double tilt =
            (in_share * (sections[p].twist * degree + in_fix.incidence - inner) +
             out_share * (sections[p + 1].twist * degree + out_fix.incidence - outer)) /
            local;
        tilts(box, shape_column) = -4 * std::numbers::pi * tilt;
      }
      if (chord[p].on_elevon[k]) {
        tilts(box, (input.shaped ? 1 : 0) + (*input.shape->elevons[p]).group) =
            -4 * std::numbers::pi * degree;
      }
    }
  }
  // The factorisation overwrites the matrix rather than copying it.
  const Eigen::PartialPivLU<Eigen::Ref<Eigen::MatrixXd>> factors(influence);
  const Eigen::VectorXd circulation =
      factors.solve(Eigen::VectorXd::Constant(size, -4 * std::numbers::pi));
  const Eigen::MatrixXd loads = columns > 0 ? Eigen::MatrixXd(factors.solve(tilts)) : tilts;

  // A box's lift is rho V Gamma times its bound vortex's width, acting at the
  // bound vortex's middle; over the dynamic pressure and the whole area both
  // halves give 4 Gamma width / area.
  const auto load = [&](const auto& gamma) {
    double lift = 0, moment = 0;
    for (std::size_t k = 0; k < rows; ++k) {
      for (std::size_t s = 0; s < strips; ++s) {
        const std::size_t box = k * strips + s;
        const double box_lift =
            gamma(static_cast<Eigen::Index>(box)) * (node_y[box_b[box]] - node_y[box_a[box]]);
        lift += box_lift;
        moment += box_lift * (node_x[box_a[box]] + node_x[box_b[box]]) / 2;
      }
    }
    return std::pair{lift, moment};
  };
  const auto [lift, moment] = load(circulation);
  out.flat.np = moment / lift;
  out.flat.cl_alpha = 4 * lift / area;
  out.flat.chordwise = chordwise;
  out.flat.spanwise = static_cast<int>(strips);
  out.alpha = {out.flat.cl_alpha, 4 * moment / area};
  for (Eigen::Index c = 0; c < columns; ++c) {
    const auto [l, m] = load(loads.col(c));
    // Stored in two steps: assigning a braced list to a conditional that
    // calls emplace_back came out as infinities under the sanitizers.
    const WingLoad value{4 * l / area, 4 * m / area};
    if (c == shape_column) {
      out.shape = value;
      // The sections' moment corrections, weighted as the tilts are: a pure
      // moment over each strip of Cm c^2 times its width, nose up, which as
      // a first moment of lift is -2 Cm c^2 width / area for both halves.
      for (std::size_t s = 0; s < strips; ++s) {
        const std::size_t p = cut.panel[s];
        const double u = cut.across[s];
        const double in_share = (1 - u) * stations[p].chord, out_share = u * stations[p + 1].chord;
        const double cm =
            (in_share * corrections[p].first.moment + out_share * corrections[p].second.moment) /
            (in_share + out_share);
        const double c_local = cut.controls[s].chord;
        const double width = cut.edges[s + 1].y - cut.edges[s].y;
        out.shape.cl_x -= 2 * cm * c_local * c_local * width / area;
      }
    } else {
      out.elevons.push_back(value);
    }
  }

  // Each strip's circulation along its chord, per cause (the shape's zero
  // when there is none), its lift coefficient and the wake's share.
  const std::size_t causes = kCauseFirstElevon + static_cast<std::size_t>(input.groups);
  std::vector<std::vector<double>> strip_circulation(strips, std::vector<double>(causes, 0));
  for (std::size_t s = 0; s < strips; ++s) {
    for (std::size_t k = 0; k < rows; ++k) {
      const auto box = static_cast<Eigen::Index>(k * strips + s);
      strip_circulation[s][kCauseAlpha] += circulation(box);
      for (Eigen::Index c = 0; c < columns; ++c) {
        const std::size_t cause =
            c == shape_column
                ? kCauseShape
                : kCauseFirstElevon + static_cast<std::size_t>(c - (input.shaped ? 1 : 0));
        strip_circulation[s][cause] += loads(box, c);
      }
    }
  }
  std::vector<double> edges, points;
  for (const Section& edge : cut.edges) edges.push_back(edge.y);
  for (const Section& control : cut.controls) points.push_back(control.y);
  TrefftzWake wake = SolveTrefftzWake(edges, points, strip_circulation, area);
  out.induced_drag = std::move(wake.drag);
  for (std::size_t s = 0; s < strips; ++s) {
    LatticeStrip strip;
    strip.y_inner = cut.edges[s].y;
    strip.y_outer = cut.edges[s + 1].y;
    strip.chord = (cut.edges[s].chord + cut.edges[s + 1].chord) / 2;
    // Lift rho V Gamma width over the dynamic pressure and the strip's area.
    for (std::size_t c = 0; c < causes; ++c) {
      strip.cl.push_back(2 * strip_circulation[s][c] / strip.chord);
    }
    strip.induced_angle = std::move(wake.induced_angle[s]);
    out.strips.push_back(std::move(strip));
  }
  return out;
}

// The finer lattice's strips summed into the coarse strips that hold their
// middles: each coarse strip's lift the sum of its parts', its induced angle
// their mean weighted by width.
std::vector<LatticeStrip> IntoStrips(const std::vector<LatticeStrip>& fine,
                                     const std::vector<LatticeStrip>& coarse) {
  std::vector<LatticeStrip> out = coarse;
  for (LatticeStrip& strip : out) {
    std::fill(strip.cl.begin(), strip.cl.end(), 0.0);
    std::fill(strip.induced_angle.begin(), strip.induced_angle.end(), 0.0);
  }
  std::size_t into = 0;
  for (const LatticeStrip& part : fine) {
    const double middle = (part.y_inner + part.y_outer) / 2;
    while (into + 1 < out.size() && middle > out[into].y_outer) ++into;
    LatticeStrip& strip = out[into];
    const double share = (part.y_outer - part.y_inner) / (strip.y_outer - strip.y_inner);
    for (std::size_t c = 0; c < strip.cl.size(); ++c) {
      strip.cl[c] += part.cl[c] * part.chord / strip.chord * share;
      strip.induced_angle[c] += part.induced_angle[c] * share;
    }
  }
  return out;
}

// The results approach the converged ones as a h + b h^2 in the boxes'
// size h; the lattices with h, h/2 and h/3 remove both terms: the
// polynomial through the three, taken at h = 0.
double Extrapolated(double h, double h2, double h3) { return (h - 8 * h2 + 9 * h3) / 2; }

WingLoad Extrapolated(const WingLoad& h, const WingLoad& h2, const WingLoad& h3) {
  return {Extrapolated(h.cl, h2.cl, h3.cl), Extrapolated(h.cl_x, h2.cl_x, h3.cl_x)};
}

std::vector<double> Extrapolated(const std::vector<double>& h, const std::vector<double>& h2,
                                 const std::vector<double>& h3) {
  std::vector<double> out(h.size());
  for (std::size_t i = 0; i < h.size(); ++i) out[i] = Extrapolated(h[i], h2[i], h3[i]);
  return out;
}

// The shape's rules, and what the solve needs of it; the error names the
// first fault from the root outward.
std::variant<ShapeInput, WingShapeError> CheckShape(const Planform& planform,
                                                    const WingShape& shape) {
  const std::size_t panels = planform.panels.size();
  if (!shape.sections.empty() && shape.sections.size() != panels + 1) {
    return WingShapeError{-1, 0,
                          "a asa tem " + std::to_string(panels + 1) + " seções, mas a forma dá " +
                              std::to_string(shape.sections.size())};
  }
  if (!shape.elevons.empty() && shape.elevons.size() != panels) {
    return WingShapeError{-1, 0,
                          "a asa tem " + std::to_string(panels) + " painéis, mas a forma dá " +
                              std::to_string(shape.elevons.size()) + " elevons"};
  }
  ShapeInput input;
  input.shape = &shape;
  for (std::size_t i = 0; i < shape.sections.size(); ++i) {
    const SectionShape& section = shape.sections[i];
    const std::string name = i == 0 ? "raiz" : "ponta do painel " + std::to_string(i);
    if (!std::isfinite(section.twist) || std::fabs(section.twist) > kMaxTwist) {
      return WingShapeError{static_cast<int>(i), 0,
                            name + ": a torção deve estar entre -45 e 45 graus"};
    }
    input.shaped = input.shaped || section.twist != 0 || section.camber_slope;
    double zero_lift = 0, moment = 0;
    if (section.camber_slope) std::tie(zero_lift, moment) = ThinAirfoilOf(section.camber_slope);
    if (!std::isfinite(zero_lift) || !std::isfinite(moment)) {
      return WingShapeError{static_cast<int>(i), 0,
                            name + ": a inclinação da linha média deve ser um número finito"};
    }
    input.zero_lift.push_back(zero_lift);
    input.moment.push_back(moment);
  }
  for (std::size_t p = 0; p < shape.elevons.size(); ++p) {
    if (!shape.elevons[p]) continue;
    const Elevon& elevon = *shape.elevons[p];
    const std::string name = "painel " + std::to_string(p + 1);
    if (!(elevon.hinge >= kMinHinge && elevon.hinge <= kMaxHinge)) {
      return WingShapeError{-1, static_cast<int>(p + 1),
                            name + ": a articulação do elevon deve estar entre 50 e 95 % da corda"};
    }
    if (elevon.group < 0 || elevon.group >= kMaxElevonGroups) {
      return WingShapeError{-1, static_cast<int>(p + 1),
                            name + ": o grupo do elevon deve estar entre 0 e " +
                                std::to_string(kMaxElevonGroups - 1)};
    }
    input.groups = std::max(input.groups, elevon.group + 1);
  }
  return input;
}

// Both entry points: the flat wing is the shape without twist, camber or
// elevons, whose loads need no more than the incidence's solve.
std::variant<WingLatticeResult, WingShapeError> Solve(const Planform& planform,
                                                      const ShapeInput& shape,
                                                      const LatticeOptions& options) {
  const std::vector<Station> stations = PlanformStations(planform);
  const Geometry geometry = ComputeGeometry(planform);
  const double area = geometry.area;
  const int finest = options.extrapolate ? 3 : 1;
  int chordwise = std::clamp(options.chordwise > 0 ? options.chordwise : kDefaultChordwise, 1,
                             kMaxChordwise / finest);
  const int spanwise = std::clamp(options.spanwise > 0 ? options.spanwise : kDefaultSpanwise, 1,
                                  kMaxSpanwise / finest);
  // An elevon needs a box ahead of its hinge and one behind; the boxes
  // share the chord in proportion to its parts.
  ShapeInput input = shape;
  if (input.shape != nullptr && !input.shape->elevons.empty()) {
    for (const std::optional<Elevon>& elevon : input.shape->elevons) {
      if (elevon) chordwise = std::max(chordwise, 2);
    }
    for (const std::optional<Elevon>& elevon : input.shape->elevons) {
      input.behind.push_back(
          elevon ? std::clamp(static_cast<int>(std::lround(chordwise * (1 - elevon->hinge))), 1,
                              chordwise - 1)
                 : 0);
    }
  }
  const std::vector<int> counts = ShareStrips(stations, spanwise, options.spacing);
  const auto solve = [&](int scale) {
    return SolveOnce(stations, area, scale * chordwise, counts, scale, options.spacing, input);
  };
  const auto bad_camber = [](int section) {
    return WingShapeError{
        section, 0,
        (section == 0 ? std::string("raiz") : "ponta do painel " + std::to_string(section)) +
            ": a inclinação da linha média deve ser um número finito"};
  };
  const Solution coarse = solve(1);
  if (coarse.bad_section >= 0) return bad_camber(coarse.bad_section);
  WingLatticeResult result{coarse.flat.np,       coarse.flat.cl_alpha, coarse.alpha,
                           coarse.shape,         coarse.elevons,       coarse.flat.chordwise,
                           coarse.flat.spanwise, coarse.strips,        coarse.induced_drag};
  if (!options.extrapolate) return result;
  const Solution half = solve(2);
  const Solution third = solve(3);
  if (half.bad_section >= 0) return bad_camber(half.bad_section);
  if (third.bad_section >= 0) return bad_camber(third.bad_section);
  // The weights (1/2, -4, 9/2) magnify rounding: an NP on the edge of the
  // wing's extent can come out a hair beyond it, which is put back.
  const double np = Extrapolated(coarse.flat.np, half.flat.np, third.flat.np);
  const double hair = 1e-9 * (geometry.x_back - geometry.x_front);
  result.np = np < geometry.x_front && np > geometry.x_front - hair ? geometry.x_front
              : np > geometry.x_back && np < geometry.x_back + hair ? geometry.x_back
                                                                    : np;
  result.cl_alpha = Extrapolated(coarse.flat.cl_alpha, half.flat.cl_alpha, third.flat.cl_alpha);
  result.alpha = Extrapolated(coarse.alpha, half.alpha, third.alpha);
  result.shape = Extrapolated(coarse.shape, half.shape, third.shape);
  for (std::size_t g = 0; g < result.elevons.size(); ++g) {
    result.elevons[g] = Extrapolated(coarse.elevons[g], half.elevons[g], third.elevons[g]);
  }
  const std::vector<LatticeStrip> half_strips = IntoStrips(half.strips, coarse.strips);
  const std::vector<LatticeStrip> third_strips = IntoStrips(third.strips, coarse.strips);
  for (std::size_t s = 0; s < result.strips.size(); ++s) {
    LatticeStrip& strip = result.strips[s];
    strip.cl = Extrapolated(coarse.strips[s].cl, half_strips[s].cl, third_strips[s].cl);
    strip.induced_angle = Extrapolated(coarse.strips[s].induced_angle, half_strips[s].induced_angle,
                                       third_strips[s].induced_angle);
  }
  result.induced_drag = Extrapolated(coarse.induced_drag, half.induced_drag, third.induced_drag);
  return result;
}

}  // namespace

LatticeResult SolveVortexLattice(const Planform& planform, const LatticeOptions& options) {
  const WingLatticeResult r = std::get<WingLatticeResult>(Solve(planform, ShapeInput{}, options));
  return {r.np, r.cl_alpha, r.chordwise, r.spanwise};
}

std::variant<WingLatticeResult, WingShapeError> SolveWingLattice(const Planform& planform,
                                                                 const WingShape& shape,
                                                                 const LatticeOptions& options) {
  std::variant<ShapeInput, WingShapeError> input = CheckShape(planform, shape);
  if (const auto* error = std::get_if<WingShapeError>(&input)) return *error;
  return Solve(planform, std::get<ShapeInput>(input), options);
}

}  // namespace quellar
