// The neutral point of a flat planform by a vortex-lattice method:
// horseshoe vortices bound at the quarter of each box's chord, control
// points at three quarters, the other half as the mirror image,
// incompressible flow, one solve at unit incidence.
#pragma once

#include "quellar/planform.h"

namespace quellar {

enum class SpanwiseSpacing {
  kUniform,  // equal boxes within each panel
  kCosine,   // boxes crowded toward the root and the tip
};

// The default lattice, extrapolated, puts the neutral point within 0.1 % of
// the MAC of the converged value on the validation wings (0.05 % measured).
inline constexpr int kDefaultChordwise = 4;
inline constexpr int kDefaultSpanwise = 12;
// Larger requests are cut down to these (to half of them when extrapolating).
// (The largest lattice, about 4,600 boxes, needs some 170 MB for its matrix.)
inline constexpr int kMaxChordwise = 32;
inline constexpr int kMaxSpanwise = 128;

// The lattice over one half wing: equal boxes along the chord, strips along
// the span. The spacing maps t from 0 (root) to 1 (tip) onto the half span
// h: uniform, y = t h; cosine, y = h (1 - cos(pi t)) / 2, which crowds the
// strips toward the root and the tip. Strip edges lie at equal steps of t,
// and every panel break is an edge too (the nearest step moves onto a break
// within a quarter step of it, otherwise the break is added), so the strip
// count can exceed the one asked for by the number of breaks. A strip's
// control points lie at its middle in t (halfway across it for uniform
// spacing).
//
// With `extrapolate`, the lattice is solved as asked and again with twice
// the boxes both ways; the results approach the converged ones in
// proportion to the boxes' size, so 2 fine - coarse removes the leading error
// (Richardson extrapolation).
struct LatticeOptions {
  int chordwise = 0;  // boxes along the chord (0: kDefaultChordwise)
  int spanwise = 0;   // strips along the half span (0: kDefaultSpanwise)
  SpanwiseSpacing spacing = SpanwiseSpacing::kCosine;
  bool extrapolate = true;
};

struct LatticeResult {
  double np = 0;        // neutral point x, from the root's leading edge, mm
  double cl_alpha = 0;  // lift-curve slope of the whole wing, per radian
  int chordwise = 0;    // the lattice used (the coarser one when extrapolating)
  int spanwise = 0;     // strips, panel breaks included
};

// Requires a valid planform; never throws for one (short of memory for a
// lattice far beyond the default). For proportions far beyond any wing's
// (neighbouring dimensions a million times apart) the system can be too
// ill-conditioned for a meaningful answer, NaN included: AnalyseDesign
// checks for that.
LatticeResult SolveVortexLattice(const Planform& planform, const LatticeOptions& options = {});

}  // namespace quellar
