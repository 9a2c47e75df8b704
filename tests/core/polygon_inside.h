// Whether a point lies inside a closed polygon, for the tests of sections
// drawn in a foam face or on a template.
#pragma once

#include <vector>

#include "quellar/workshop/outline_offset.h"

namespace quellar {

// Whether p lies inside the closed polygon (even-odd rule).
inline bool Inside(FacePoint p, const std::vector<FacePoint>& polygon) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const FacePoint a = polygon[i];
    const FacePoint b = polygon[j];
    if ((a.z > p.z) != (b.z > p.z) && p.x < a.x + (p.z - a.z) * (b.x - a.x) / (b.z - a.z)) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace quellar
