#include "quellar/wing/span_loading.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace quellar {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The causes' amounts: the incidence in radians, the shape whole, each
// group's deflection in degrees.
std::vector<double> Amounts(const WingLatticeResult& loads, double alpha,
                            std::span<const double> deflections) {
  std::vector<double> x(kCauseFirstElevon + loads.elevons.size(), 0);
  x[kCauseAlpha] = alpha * kDegree;
  x[kCauseShape] = 1;
  for (std::size_t g = 0; g < loads.elevons.size() && g < deflections.size(); ++g) {
    x[kCauseFirstElevon + g] = deflections[g];
  }
  return x;
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) sum += a[i] * b[i];
  return sum;
}

}  // namespace

SpanLoading LoadingAt(const WingLatticeResult& loads, const Geometry& geometry, double alpha,
                      std::span<const double> deflections, std::optional<double> dynamic_pressure) {
  const std::vector<double> x = Amounts(loads, alpha, deflections);
  SpanLoading out;
  out.alpha = alpha;
  out.cl = loads.cl_alpha * x[kCauseAlpha] + loads.shape.cl;
  for (std::size_t g = 0; g < loads.elevons.size(); ++g) {
    out.cl += loads.elevons[g].cl * x[kCauseFirstElevon + g];
  }
  for (const LatticeStrip& strip : loads.strips) {
    StripLoading s;
    s.y_inner = strip.y_inner;
    s.y_outer = strip.y_outer;
    s.y = (strip.y_inner + strip.y_outer) / 2;
    s.chord = strip.chord;
    s.cl = Dot(strip.cl, x);
    s.cl_c_over_cref = s.cl * s.chord / geometry.mac;
    s.induced_angle = Dot(strip.induced_angle, x) / kDegree;
    // The chord in metres.
    if (dynamic_pressure) s.lift_per_span = *dynamic_pressure * s.cl * s.chord / 1000;
    out.strips.push_back(s);
  }
  const std::size_t causes = x.size();
  for (std::size_t i = 0; i < causes; ++i) {
    for (std::size_t j = 0; j < causes; ++j) {
      if (i * causes + j < loads.induced_drag.size()) {
        out.cdi += x[i] * x[j] * loads.induced_drag[i * causes + j];
      }
    }
  }
  if (out.cdi > 0) {
    out.span_efficiency = out.cl * out.cl / (std::numbers::pi * geometry.aspect_ratio * out.cdi);
  }
  return out;
}

std::optional<SpanLoading> LoadingAtLift(const WingLatticeResult& loads, const Geometry& geometry,
                                         double cl, std::span<const double> deflections,
                                         std::optional<double> dynamic_pressure) {
  if (!(loads.cl_alpha > 0) || !std::isfinite(cl)) return std::nullopt;
  // The lift at zero incidence with these deflections, then the incidence
  // that adds what is missing.
  const double at_zero = LoadingAt(loads, geometry, 0, deflections).cl;
  const double alpha = (cl - at_zero) / loads.cl_alpha / kDegree;
  return LoadingAt(loads, geometry, alpha, deflections, dynamic_pressure);
}

}  // namespace quellar
