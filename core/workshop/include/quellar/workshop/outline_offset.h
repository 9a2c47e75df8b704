// The outline a hot wire follows around a section: the section's closed
// outline offset outward by the wire's half kerf, so that the foam left
// inside is the section itself. Lengths in millimetres, in a foam face's
// plane: x back (towards the trailing edge), z up.
#pragma once

#include <cstddef>
#include <vector>

namespace quellar {

struct FacePoint {
  double x = 0;
  double z = 0;

  friend bool operator==(const FacePoint&, const FacePoint&) = default;
};

// An offset outline and where each of the polygon's vertices went.
struct OffsetOutline {
  // Closed: the last point joins the first (not repeated).
  std::vector<FacePoint> points;
  // For vertex i of the polygon, the index in `points` of its offset: the
  // middle of its arc at a convex corner, its single point elsewhere.
  std::vector<std::size_t> vertex_index;
};

// The outline of the closed polygon `polygon` (counter-clockwise with x to
// the right and z up, at least 3 vertices, no two consecutive ones equal;
// the last joins the first) pushed outward by `distance` >= 0: each edge
// moved out along its normal, a convex corner joined by an arc of radius
// `distance` about the vertex (points at most 2 degrees apart), a concave
// one by the meeting point of its two moved edges. Every point then lies
// exactly `distance` from the polygon wherever the concave stretches'
// edges are longer than the mitre they lose and their radii larger than
// `distance` (an airfoil's outline, a notch wider than 2 distance). A zero
// distance gives the polygon itself. An empty result for a polygon that
// folds back on itself at a concave vertex.
OffsetOutline OffsetClosedOutline(const std::vector<FacePoint>& polygon, double distance);

}  // namespace quellar
