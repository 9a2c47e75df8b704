#include "quellar/wing/trefftz_plane.h"

#include <cstddef>
#include <numbers>
#include <vector>

namespace quellar {

TrefftzWake SolveTrefftzWake(const std::vector<double>& edges, const std::vector<double>& points,
                             const std::vector<std::vector<double>>& circulation, double area) {
  const std::size_t strips = circulation.size();
  const std::size_t causes = strips > 0 ? circulation.front().size() : 0;
  TrefftzWake out;
  out.induced_angle.assign(strips, std::vector<double>(causes, 0));
  out.drag.assign(causes * causes, 0);
  // The vortex shed at edge e (from 1, the root's edge sheds nothing by
  // symmetry) is the circulation inboard of it less the one outboard.
  std::vector<std::vector<double>> shed(strips + 1, std::vector<double>(causes, 0));
  for (std::size_t e = 1; e <= strips; ++e) {
    for (std::size_t c = 0; c < causes; ++c) {
      shed[e][c] = circulation[e - 1][c] - (e < strips ? circulation[e][c] : 0);
    }
  }
  for (std::size_t s = 0; s < strips; ++s) {
    const double y = points[s];
    const double width = edges[s + 1] - edges[s];
    std::vector<double> downwash(causes, 0);
    for (std::size_t e = 1; e <= strips; ++e) {
      const double kernel = (1 / (edges[e] - y) + 1 / (edges[e] + y)) / (2 * std::numbers::pi);
      for (std::size_t c = 0; c < causes; ++c) downwash[c] += shed[e][c] * kernel;
    }
    for (std::size_t c = 0; c < causes; ++c) {
      out.induced_angle[s][c] = downwash[c] / 2;
      for (std::size_t d = 0; d < causes; ++d) {
        // Half of each order, so that the form comes out symmetric.
        const double term = width * circulation[s][c] * downwash[d] / area;
        out.drag[c * causes + d] += term;
        out.drag[d * causes + c] += term;
      }
    }
  }
  return out;
}

}  // namespace quellar
