#include "quellar/drawing/clip.h"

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

std::vector<DrawPoint> ClipPolygon(const std::vector<DrawPoint>& corners, const DrawBounds& r) {
  // Each edge of the rectangle as a test of which side a point is on (>= 0:
  // inside) and the point where a segment crosses it.
  struct Edge {
    int axis;      // 0: x, 1: y
    double at;     // the edge's coordinate on that axis
    double sense;  // +1: inside is above `at`; -1: below
  };
  const Edge edges[] = {{0, r.left, 1}, {0, r.right, -1}, {1, r.top, 1}, {1, r.bottom, -1}};
  std::vector<DrawPoint> polygon = corners;
  for (const Edge& edge : edges) {
    if (polygon.empty()) break;
    const auto side = [&edge](const DrawPoint& p) {
      return edge.sense * ((edge.axis == 0 ? p.x : p.y) - edge.at);
    };
    std::vector<DrawPoint> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const DrawPoint& a = polygon[i];
      const DrawPoint& b = polygon[(i + 1) % polygon.size()];
      const double sa = side(a);
      const double sb = side(b);
      if (sa >= 0) kept.push_back(a);
      if ((sa >= 0) != (sb >= 0)) {
        const double t = sa / (sa - sb);
        DrawPoint cut{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        // On the edge exactly, whatever the rounding.
        (edge.axis == 0 ? cut.x : cut.y) = edge.at;
        kept.push_back(cut);
      }
    }
    polygon = std::move(kept);
  }
  return polygon;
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
