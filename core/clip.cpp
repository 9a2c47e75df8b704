#include "quellar/clip.h"

#include <algorithm>
#include <cstddef>

namespace quellar {

std::optional<std::pair<DrawPoint, DrawPoint>> ClipSegment(DrawPoint a, DrawPoint b,
                                                           const DrawBounds& r) {
  // The segment is a + t (b - a), 0 <= t <= 1; each axis narrows t to where
  // it lies between the rectangle's two edges across that axis.
  double t0 = 0;
  double t1 = 1;
  const double d[2] = {b.x - a.x, b.y - a.y};
  const double lo[2] = {r.left - a.x, r.top - a.y};
  const double hi[2] = {r.right - a.x, r.bottom - a.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (lo[axis] > 0 || hi[axis] < 0) return std::nullopt;
      continue;
    }
    double enter = lo[axis] / d[axis];
    double leave = hi[axis] / d[axis];
    if (enter > leave) std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
    if (t0 > t1) return std::nullopt;
  }
  auto at = [&](double t) { return DrawPoint{a.x + t * d[0], a.y + t * d[1]}; };
  return std::pair{t0 == 0 ? a : at(t0), t1 == 1 ? b : at(t1)};
}

bool PolygonContains(const std::vector<DrawPoint>& corners, DrawPoint p) {
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const DrawPoint& u = corners[i];
    const DrawPoint& v = corners[j];
    // The edge crosses the horizontal line through p to p's right.
    if ((u.y > p.y) != (v.y > p.y) && p.x < u.x + (p.y - u.y) * (v.x - u.x) / (v.y - u.y))
      inside = !inside;
  }
  return inside;
}

}  // namespace quellar
