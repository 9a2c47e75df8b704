// The neutral point of a flat planform by a vortex-lattice method:
// horseshoe vortices bound at the quarter of each box's chord, control
// points at three quarters, the other half as the mirror image,
// incompressible flow, one solve at unit incidence; and the loads of a wing
// with twist, camber and elevons from the same lattice (SolveWingLattice).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "quellar/wing/planform.h"

namespace quellar {

enum class SpanwiseSpacing {
  kUniform,  // equal boxes within each panel
  kCosine,   // boxes crowded toward the root and the tip
};

// The default lattice, extrapolated from 2 x 16, 4 x 32 and 6 x 48 boxes,
// puts the neutral point within 0.1 % of the MAC of the finest extrapolated
// lattice on a family of random wings of 1 to 4 panels (README, "Lattice").
inline constexpr int kDefaultChordwise = 2;
inline constexpr int kDefaultSpanwise = 16;
// Larger requests are cut down to these (to a third of them when
// extrapolating). (The largest lattice, 4,096 boxes, needs some 130 MB for
// its matrix.)
inline constexpr int kMaxChordwise = 32;
inline constexpr int kMaxSpanwise = 128;

// The lattice over one half wing: equal boxes along the chord, strips along
// the span. The spacing maps t from 0 (root) to 1 (tip) onto the half span
// h: uniform, y = t h; cosine, y = h (1 - cos(pi t)) / 2, which crowds the
// strips toward the root and the tip. Every panel gets its share of the
// strips by its extent in t, at least one (so a wing of more panels than
// strips asked for gets one strip a panel), and cuts its extent into equal
// steps of t; every panel break is thus a strip edge. A strip's control
// points lie at its middle in t (halfway across it for uniform spacing).
//
// With `extrapolate`, the lattice is solved as asked and again with two and
// three times the boxes both ways, every panel's strips cut into two and
// three; the results approach the converged ones as a h + b h^2 in the
// boxes' size h, and the parabola through the three results, taken at
// h = 0, removes both terms (Richardson extrapolation).
struct LatticeOptions {
  int chordwise = 0;  // boxes along the chord (0: kDefaultChordwise)
  int spanwise = 0;   // strips along the half span (0: kDefaultSpanwise)
  SpanwiseSpacing spacing = SpanwiseSpacing::kCosine;
  bool extrapolate = true;
};

struct LatticeResult {
  double np = 0;        // neutral point x, from the root's leading edge, mm
  double cl_alpha = 0;  // lift-curve slope of the whole wing, per radian
  int chordwise = 0;    // the lattice used (the coarsest one when extrapolating)
  int spanwise = 0;     // its strips over the half span
};

// Requires a valid planform; never throws for one (short of memory for a
// lattice far beyond the default). For proportions far beyond any wing's
// (neighbouring dimensions a million times apart) the system can be too
// ill-conditioned for a meaningful answer, NaN included: AnalyseDesign
// checks for that.
LatticeResult SolveVortexLattice(const Planform& planform, const LatticeOptions& options = {});

// The shape of one section (the root, or a panel's outer end): its twist, in
// degrees, positive with the leading edge up (washout is a tip twist below
// the root's), and the slope dz/dx of its camber line as a function of the
// chord fraction x/c from 0 (leading edge) to 1 (trailing edge), z up and x
// back (a camber line z = 4 h x (1 - x) has the slope 4 h (1 - 2 x)). An
// empty function is a flat plate (slope 0).
struct SectionShape {
  double twist = 0;
  std::function<double(double)> camber_slope;
};

// An elevon over the whole of a panel's span: the hinge line at a constant
// fraction of the chord (0.5 to 0.95), and the group it moves with (0 to
// kMaxElevonGroups - 1; the elevons of one group deflect together).
struct Elevon {
  double hinge = 0.75;
  int group = 0;
};
inline constexpr int kMaxElevonGroups = 16;
inline constexpr double kMinHinge = 0.5;
inline constexpr double kMaxHinge = 0.95;
// Twists beyond this many degrees either way are refused.
inline constexpr double kMaxTwist = 45;

// What the wing is besides its planform. `sections` holds the root's shape
// and then each panel's outer one (empty: every section flat and untwisted);
// between two sections the surface is ruled, as a panel built or cut
// between two templates is: at each chord fraction the height moves
// linearly along the span, so the local twist and camber slope are the two
// sections' weighted by (1 - u) c_in and u c_out (u from 0 at the inner
// section to 1 at the outer, c their chords), over the local chord; linear
// in u on an untapered panel. `elevons` holds one entry per panel (empty:
// none).
struct WingShape {
  std::vector<SectionShape> sections;
  std::vector<std::optional<Elevon>> elevons;
};

// A shape that does not fit its planform or breaks a rule: the section
// (0 the root, n panel n's tip; -1 when not a section's) or panel (1-based;
// 0 when not a panel's) and a Portuguese message naming it.
struct WingShapeError {
  int section = -1;
  int panel = 0;
  std::string message;
};

// One load of the whole wing as coefficients: the lift coefficient (both
// halves, over the whole area and the dynamic pressure) and its first moment
// about the root's leading edge, cl_x = cl times the centre of pressure's x,
// in the planform's length unit.
struct WingLoad {
  double cl = 0;
  double cl_x = 0;
};

// One strip of the half wing's lattice and its share of each load, the
// loads' causes numbered by the kCause constants below. A strip's lift
// coefficient is its lift over the dynamic pressure and its area; its
// induced angle is half the downwash (over the speed) that the wake
// induces far behind the wing, in the Trefftz plane, at the strip's middle
// in the spanwise parameter (SolveTrefftzWake): the angle by which the wake
// tilts the flow the strip meets, positive down, in radians (lifting-line
// theory's induced angle).
struct LatticeStrip {
  double y_inner = 0, y_outer = 0;    // its edges, from the centre line
  double chord = 0;                   // its mean chord: its area over its width
  std::vector<double> cl;             // per cause
  std::vector<double> induced_angle;  // per cause, radians
};

// The causes of a wing's loads, in the order a strip's and the induced
// drag's coefficients take them: the incidence (per radian), the shape (at
// zero incidence), then each elevon group (per degree of its deflection).
inline constexpr int kCauseAlpha = 0;
inline constexpr int kCauseShape = 1;
inline constexpr int kCauseFirstElevon = 2;

// The loads of a wing on the lattice, each linear in its cause.
struct WingLatticeResult {
  double np = 0;                  // as SolveVortexLattice gives it (the planform's NP)
  double cl_alpha = 0;            // as SolveVortexLattice gives it, per radian
  WingLoad alpha;                 // per radian of incidence (cl is cl_alpha)
  WingLoad shape;                 // at zero incidence, from the twist and the camber
  std::vector<WingLoad> elevons;  // per degree of each group's deflection,
                                  // groups 0 to the highest used
  int chordwise = 0;              // the lattice used (the coarsest when
  int spanwise = 0;               // extrapolating): boxes along the chord, strips
  // The strips of the half wing from the root outward (the coarsest
  // lattice's when extrapolating: each finer lattice's strips summed into
  // the coarse strip that holds them, and extrapolated as the loads are).
  std::vector<LatticeStrip> strips;
  // The induced drag coefficient in the Trefftz plane (both halves, over
  // the dynamic pressure and the whole area) is the quadratic form
  // sum_ij x_i x_j induced_drag[i * causes + j] in the causes' amounts x
  // (causes = 2 + elevons.size(); symmetric).
  std::vector<double> induced_drag;
};

// Requires a valid planform. The lattice is SolveVortexLattice's, with a box
// edge on every hinge line (a panel with an elevon splits its boxes along
// the chord between the part ahead of the hinge and the elevon, in
// proportion to their chords and at least one each; at least two boxes along
// the chord then). Each control point's normal is tilted, in the linear
// approximation, by the local twist, minus the camber slope at its chord
// fraction, plus, behind a hinge, the deflection; one factorisation serves
// the incidence, the shape and every elevon group. The options' lattice and
// extrapolation apply to every load. A flat, untwisted wing without elevons
// gives exactly SolveVortexLattice's np and cl_alpha and zero shape loads.
// A shape error when the sections or elevons do not number the panels (or
// none), a twist or hinge is not finite or out of range, a group is out of
// range, or a camber slope is not finite where the lattice samples it.
std::variant<WingLatticeResult, WingShapeError> SolveWingLattice(
    const Planform& planform, const WingShape& shape, const LatticeOptions& options = {});

}  // namespace quellar
