#include "quellar/wing/thin_airfoil.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace quellar {
namespace {

double Theta(double x) { return std::acos(std::clamp(1 - 2 * x, -1.0, 1.0)); }

// The slope of the straight piece from point i to point i + 1.
double PieceSlope(const std::vector<AirfoilPoint>& line, std::size_t i) {
  return (line[i + 1].z - line[i].z) / (line[i + 1].x - line[i].x);
}

// The slope at point i: the second-order difference of its neighbours,
// the piece's own slope at either end.
double PointSlope(const std::vector<AirfoilPoint>& line, std::size_t i) {
  if (i == 0) return PieceSlope(line, 0);
  if (i + 1 == line.size()) return PieceSlope(line, i - 1);
  const double h0 = line[i].x - line[i - 1].x;
  const double h1 = line[i + 1].x - line[i].x;
  return (h1 * PieceSlope(line, i - 1) + h0 * PieceSlope(line, i)) / (h0 + h1);
}

}  // namespace

ThinAirfoilData ThinAirfoil(const Airfoil& airfoil) {
  const std::vector<AirfoilPoint>& line = airfoil.camber;
  // Over a piece of constant slope s from theta_a to theta_b:
  //   int (cos t - 1) dt = [sin t - t],
  //   int (cos 2t - cos t) dt = [sin 2t / 2 - sin t].
  double lift_integral = 0;
  double moment_integral = 0;
  double a = Theta(line.front().x);
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const double b = Theta(line[i + 1].x);
    const double s = PieceSlope(line, i);
    lift_integral += s * ((std::sin(b) - b) - (std::sin(a) - a));
    moment_integral +=
        s * ((std::sin(2 * b) / 2 - std::sin(b)) - (std::sin(2 * a) / 2 - std::sin(a)));
    a = b;
  }
  ThinAirfoilData data;
  data.zero_lift_angle = -lift_integral / std::numbers::pi * 180 / std::numbers::pi;
  data.moment_quarter = moment_integral / 2;
  return data;
}

double CamberSlope(const Airfoil& airfoil, double x) {
  const std::vector<AirfoilPoint>& line = airfoil.camber;
  x = std::clamp(x, line.front().x, line.back().x);
  const auto after =
      std::upper_bound(line.begin() + 1, line.end() - 1, x,
                       [](double value, const AirfoilPoint& p) { return value < p.x; });
  const auto i = static_cast<std::size_t>(after - line.begin()) - 1;
  const double w = (x - line[i].x) / (line[i + 1].x - line[i].x);
  return (1 - w) * PointSlope(line, i) + w * PointSlope(line, i + 1);
}

}  // namespace quellar
