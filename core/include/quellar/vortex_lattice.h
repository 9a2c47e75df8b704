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

// The lattice over one half wing. The default puts the neutral point within
// 0.1 % of the MAC of the converged value on the validation wings.
struct LatticeOptions {
  int chordwise = 0;  // boxes along the chord (0: the default)
  int spanwise =
      0;  // boxes along the half span, shared among the panels by their spans (0: the default)
  SpanwiseSpacing spacing = SpanwiseSpacing::kCosine;
};

struct LatticeResult {
  double np = 0;        // neutral point x, from the root's leading edge, mm
  double cl_alpha = 0;  // lift-curve slope of the whole wing, per radian
};

// Requires a valid planform; never throws for one.
LatticeResult SolveVortexLattice(const Planform& planform, const LatticeOptions& options = {});

}  // namespace quellar
