// Thin-airfoil theory on an airfoil's camber line: the zero-lift angle, the
// moment about the quarter chord and the camber line's slope.
#pragma once

#include "quellar/wing/airfoil.h"

namespace quellar {

struct ThinAirfoilData {
  double zero_lift_angle = 0;  // alpha_0, degrees; negative for positive camber
  double moment_quarter = 0;   // Cm about the quarter chord, independent of alpha
};

// With x = (1 - cos theta) / 2 and the camber line's slope z'(theta):
//   alpha_0 = -(1 / pi) int_0^pi z' (cos theta - 1) d theta,
//   Cm_c/4  = (1 / 2)   int_0^pi z' (cos 2 theta - cos theta) d theta,
// integrated exactly over the camber line taken as straight between its
// points (kCamberIntervals + 1 cosine-spaced points for generated and
// imported sections). Requires an airfoil as airfoil.h describes it.
ThinAirfoilData ThinAirfoil(const Airfoil& airfoil);

// The camber line's slope dz/dx at chord fraction x (clamped to [0, 1]):
// the slopes at its points (second-order differences between neighbours,
// one-sided at the ends) interpolated linearly. Requires an airfoil as
// airfoil.h describes it.
double CamberSlope(const Airfoil& airfoil, double x);

}  // namespace quellar
