#include "quellar/wing/planform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "length_check.h"

namespace quellar {
namespace detail {

DesignError Fault(DesignField field, int panel, const std::string& what) {
  DesignError error;
  error.field = field;
  error.panel = panel;
  error.message = panel > 0 ? "painel " + std::to_string(panel) + ": " + what : what;
  return error;
}

std::optional<DesignError> CheckLength(double value, bool positive, DesignField field, int panel,
                                       const std::string& name) {
  if (!std::isfinite(value)) return Fault(field, panel, name + " deve ser um número finito");
  if (positive && !(value > 0)) return Fault(field, panel, name + " deve ser maior que 0");
  if (std::fabs(value) > kMaxLength) {
    return Fault(field, panel,
                 positive ? name + " deve ser no máximo 100000 mm"
                          : name + " deve estar entre -100000 e 100000 mm");
  }
  return std::nullopt;
}

}  // namespace detail

using detail::CheckLength;
using detail::Fault;

std::optional<DesignError> ValidatePlanform(const Planform& planform) {
  if (auto error =
          CheckLength(planform.root_chord, true, DesignField::kRootChord, 0, "a corda da raiz")) {
    return error;
  }
  if (planform.panels.empty()) {
    return Fault(DesignField::kPanels, 0, "a asa precisa de pelo menos um painel");
  }
  if (planform.panels.size() > static_cast<std::size_t>(kMaxPanels)) {
    return Fault(DesignField::kPanels, 0,
                 "a asa pode ter no máximo " + std::to_string(kMaxPanels) + " painéis");
  }
  int number = 0;
  for (const Panel& panel : planform.panels) {
    ++number;
    if (auto error = CheckLength(panel.span, true, DesignField::kSpan, number, "a envergadura")) {
      return error;
    }
    if (auto error = CheckLength(panel.tip_chord, true, DesignField::kTipChord, number,
                                 "a corda da ponta")) {
      return error;
    }
    if (auto error =
            CheckLength(panel.sweep, false, DesignField::kSweep, number, "o enflechamento")) {
      return error;
    }
  }
  return std::nullopt;
}

std::vector<Station> PlanformStations(const Planform& planform) {
  std::vector<Station> stations;
  stations.reserve(planform.panels.size() + 1);
  Station station;
  station.chord = planform.root_chord;
  stations.push_back(station);
  for (const Panel& panel : planform.panels) {
    station.y += panel.span;
    station.x_leading += panel.sweep;
    station.chord = panel.tip_chord;
    stations.push_back(station);
  }
  return stations;
}

Geometry ComputeGeometry(const Planform& planform) {
  // Over each panel the chord c and the leading edge x are linear in y, so
  // the integrals over the half wing of c, c^2, c*y and c*x are sums of
  // exact trapezoid and Simpson terms: for linear f and g on a panel of
  // width b, the integral of f*g is b * (2 f0 g0 + f0 g1 + f1 g0 + 2 f1 g1) / 6.
  const std::vector<Station> stations = PlanformStations(planform);
  double half_area = 0, chord_squared = 0, chord_y = 0, chord_x = 0;
  // The edges are straight between stations, so the stations bound them.
  double x_front = 0, x_back = planform.root_chord;  // the root's edges
  for (std::size_t i = 1; i < stations.size(); ++i) {
    const Station& in = stations[i - 1];
    const Station& out = stations[i];
    const double b = out.y - in.y;
    const auto product = [b](double f0, double f1, double g0, double g1) {
      return b * (2 * f0 * g0 + f0 * g1 + f1 * g0 + 2 * f1 * g1) / 6;
    };
    half_area += b * (in.chord + out.chord) / 2;
    chord_squared += product(in.chord, out.chord, in.chord, out.chord);
    chord_y += product(in.chord, out.chord, in.y, out.y);
    chord_x += product(in.chord, out.chord, in.x_leading, out.x_leading);
    x_front = std::min(x_front, out.x_leading);
    x_back = std::max(x_back, out.x_leading + out.chord);
  }
  Geometry geometry;
  geometry.span = 2 * stations.back().y;
  geometry.area = 2 * half_area;
  geometry.aspect_ratio = geometry.span * geometry.span / geometry.area;
  geometry.taper = stations.back().chord / planform.root_chord;
  geometry.mac = chord_squared / half_area;
  geometry.mac_y = chord_y / half_area;
  geometry.mac_x = chord_x / half_area;
  geometry.np_geometric = geometry.mac_x + geometry.mac / 4;
  geometry.x_front = x_front;
  geometry.x_back = x_back;
  return geometry;
}

}  // namespace quellar
