#include "quellar/workshop/outline_offset.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quellar {
namespace {

constexpr double kMaxArcStep = 2 * std::numbers::pi / 180;

// The unit direction from a to b.
FacePoint Direction(FacePoint a, FacePoint b) {
  const double length = std::hypot(b.x - a.x, b.z - a.z);
  return {(b.x - a.x) / length, (b.z - a.z) / length};
}

// The outward normal of an edge running along `d` on a counter-clockwise
// outline: its right-hand side.
FacePoint Outward(FacePoint d) { return {d.z, -d.x}; }

}  // namespace

OffsetOutline OffsetClosedOutline(const std::vector<FacePoint>& polygon, double distance) {
  OffsetOutline out;
  const std::size_t n = polygon.size();
  if (distance == 0) {
    out.points = polygon;
    for (std::size_t i = 0; i < n; ++i) out.vertex_index.push_back(i);
    return out;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const FacePoint p = polygon[i];
    const FacePoint in = Direction(polygon[(i + n - 1) % n], p);
    const FacePoint on = Direction(p, polygon[(i + 1) % n]);
    const FacePoint n_in = Outward(in);
    const FacePoint n_out = Outward(on);
    const double cross = in.x * on.z - in.z * on.x;
    const double dot = in.x * on.x + in.z * on.z;
    if (cross > 0) {
      // Convex: an arc about the vertex from one edge's normal to the next.
      const double turn = std::atan2(cross, dot);
      const int half = std::max(1, static_cast<int>(std::ceil(turn / (2 * kMaxArcStep))));
      const int steps = 2 * half;
      const double start = std::atan2(n_in.z, n_in.x);
      for (int k = 0; k <= steps; ++k) {
        const double angle = start + turn * k / steps;
        if (k == half) out.vertex_index.push_back(out.points.size());
        out.points.push_back({p.x + distance * std::cos(angle), p.z + distance * std::sin(angle)});
      }
      continue;
    }
    // Straight on or concave: where the two moved edges meet.
    const double along = 1 + n_in.x * n_out.x + n_in.z * n_out.z;
    if (!(along > 1e-9)) return {};
    out.vertex_index.push_back(out.points.size());
    out.points.push_back(
        {p.x + distance * (n_in.x + n_out.x) / along, p.z + distance * (n_in.z + n_out.z) / along});
  }
  return out;
}

}  // namespace quellar
