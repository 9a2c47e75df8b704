// What the integral boundary layer knows at a station along a surface,
// laminar or turbulent alike.
#pragma once

namespace quellar {

struct BoundaryLayerPoint {
  double xi = 0;     // distance along the surface from the stagnation point, chords
  double ue = 0;     // edge speed, per freestream speed
  double theta = 0;  // momentum thickness, chords
  double h = 0;      // shape parameter delta* / theta
  double cf = 0;     // skin-friction coefficient on the edge speed
};

}  // namespace quellar
