// The wake of a lattice far behind the wing (the Trefftz plane): from the
// half wing's spanwise circulation, the downwash the trailing vortices
// induce there and the induced drag they cost.
#pragma once

#include <vector>

namespace quellar {

// The wake of the half wing and its mirror image, for several loads at
// once (the causes of a lattice's loads).
struct TrefftzWake {
  // Per strip, per cause: half the far wake's downwash at the strip's
  // point, over the speed (lifting-line theory's induced angle at the
  // wing, radians, positive down).
  std::vector<std::vector<double>> induced_angle;
  // The induced drag coefficient (both halves, over the dynamic pressure and
  // `area`) as the symmetric quadratic form sum_ij x_i x_j drag[i * causes +
  // j] in the causes' amounts x.
  std::vector<double> drag;
};

// `edges`: the half wing's strip edges along the span, ascending from the
// centre line (0) to the tip; `points`: where in each strip the downwash is
// taken (its middle in the lattice's spanwise parameter: with cosine
// spacing the downwash of an elliptic loading then comes out exactly even,
// where at the middle in y it swings near the tip, whose strips narrow
// fast); `circulation[s][c]`: strip s's circulation,
// summed along its chord, at unit speed for cause c (every strip the same
// number of causes); `area`: the whole wing's reference area. The flat wake
// trails each strip's circulation along x; where two strips meet, their
// difference leaves as a trailing vortex, and the tip's whole. Far behind,
// these are two-dimensional point vortices (with the mirror image's), whose
// downwash is evaluated at each strip's point y: w = sum_e d_e / (2 pi)
// (1 / (y_e - y) + 1 / (y_e + y)) for the vortices d_e shed at edges y_e,
// and the drag is 2 / area sum_s width_s circulation_s w_s. Requires edges
// one more than the strips and points, each point inside its strip, area
// above 0.
TrefftzWake SolveTrefftzWake(const std::vector<double>& edges, const std::vector<double>& points,
                             const std::vector<std::vector<double>>& circulation, double area);

}  // namespace quellar
