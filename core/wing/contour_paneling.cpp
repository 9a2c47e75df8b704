#include "quellar/wing/contour_paneling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace quellar {
namespace {

// A natural cubic spline through (t_k, y_k), t strictly increasing.
class Spline {
 public:
  Spline(std::vector<double> t, std::vector<double> y)
      : t_(std::move(t)), y_(std::move(y)), m_(t_.size(), 0.0) {
    // The second derivatives m_k by the tridiagonal system of the natural
    // spline (m = 0 at both ends), solved by elimination.
    const std::size_t n = t_.size();
    if (n < 3) return;
    std::vector<double> diagonal(n, 1.0), upper(n, 0.0), right(n, 0.0);
    for (std::size_t k = 1; k + 1 < n; ++k) {
      const double h0 = t_[k] - t_[k - 1];
      const double h1 = t_[k + 1] - t_[k];
      const double lower = h0 / 6;
      diagonal[k] = (h0 + h1) / 3;
      upper[k] = h1 / 6;
      right[k] = (y_[k + 1] - y_[k]) / h1 - (y_[k] - y_[k - 1]) / h0;
      const double factor = lower / diagonal[k - 1];
      diagonal[k] -= factor * upper[k - 1];
      right[k] -= factor * right[k - 1];
    }
    for (std::size_t k = n - 2; k >= 1; --k) {
      m_[k] = (right[k] - upper[k] * m_[k + 1]) / diagonal[k];
    }
  }

  double operator()(double t) const {
    const auto above = std::upper_bound(t_.begin(), t_.end(), t);
    std::size_t k = above == t_.begin() ? 0 : static_cast<std::size_t>(above - t_.begin()) - 1;
    k = std::min(k, t_.size() - 2);
    const double h = t_[k + 1] - t_[k];
    const double a = (t_[k + 1] - t) / h;
    const double b = (t - t_[k]) / h;
    return a * y_[k] + b * y_[k + 1] +
           ((a * a * a - a) * m_[k] + (b * b * b - b) * m_[k + 1]) * h * h / 6;
  }

 private:
  std::vector<double> t_, y_, m_;
};

// The fraction of a side's arc length at the j-th of `intervals` steps from
// one end: three quarters cosine spacing (close at both ends), one quarter
// even, so that the smallest panels stay a few ten-thousandths of the chord.
double SideFraction(int j, int intervals) {
  const double t = static_cast<double>(j) / intervals;
  return 0.75 * (1 - std::cos(std::numbers::pi * t)) / 2 + 0.25 * t;
}

}  // namespace

std::variant<std::vector<AirfoilPoint>, AirfoilError> PanelNodes(const Airfoil& airfoil,
                                                                 int count) {
  const auto& contour = airfoil.contour;
  if (contour.size() < 5) {
    return AirfoilError{"o perfil “" + airfoil.name + "” não tem contorno para a análise", 0};
  }
  count = std::max(count, 20);
  std::vector<double> arc(contour.size(), 0.0), xs, zs;
  for (std::size_t k = 1; k < contour.size(); ++k) {
    arc[k] =
        arc[k - 1] + std::hypot(contour[k].x - contour[k - 1].x, contour[k].z - contour[k - 1].z);
  }
  // Repeated points would give the spline a zero step; they add nothing.
  std::vector<double> t;
  for (std::size_t k = 0; k < contour.size(); ++k) {
    if (!t.empty() && arc[k] - t.back() < 1e-12) continue;
    t.push_back(arc[k]);
    xs.push_back(contour[k].x);
    zs.push_back(contour[k].z);
  }
  const std::size_t nose =
      static_cast<std::size_t>(std::min_element(xs.begin(), xs.end()) - xs.begin());
  const double nose_arc = t[nose];
  const double total = t.back();
  const Spline x(t, xs), z(t, zs);

  const int upper = count / 2;          // intervals from the trailing edge to the nose
  const int lower = count - 1 - upper;  // and from the nose back
  std::vector<AirfoilPoint> nodes;
  nodes.reserve(static_cast<std::size_t>(count));
  for (int j = 0; j < upper; ++j) {
    const double s = nose_arc * SideFraction(j, upper);
    nodes.push_back({x(s), z(s)});
  }
  for (int j = 0; j <= lower; ++j) {
    const double s = nose_arc + (total - nose_arc) * SideFraction(j, lower);
    nodes.push_back({x(s), z(s)});
  }
  nodes.front() = {xs.front(), zs.front()};
  nodes[static_cast<std::size_t>(upper)] = {xs[nose], zs[nose]};
  nodes.back() = {xs.back(), zs.back()};
  return nodes;
}

}  // namespace quellar
