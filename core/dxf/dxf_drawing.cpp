#include "quellar/dxf/dxf_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

#include "quellar/wing/planform.h"

namespace quellar {
namespace {

// A rib before it is placed: the trailing edge at the origin, the leading
// edge to the left (before the twist at x = -chord).
DrawingPolyline Rib(const Design& design, const Section& section, double chord) {
  std::vector<AirfoilPoint> contour;
  const auto airfoil = ResolveAirfoil(design, section.airfoil);
  if (const auto* found = std::get_if<Airfoil>(&airfoil)) contour = found->contour;
  DrawingPolyline rib;
  if (contour.empty()) {
    contour = {{0, 0}, {1, 0}};
    rib.closed = false;
  } else if (contour.size() > 1 && contour.front() == contour.back()) {
    contour.pop_back();
  }
  const double turn = section.twist * std::numbers::pi / 180;
  const double c = std::cos(turn);
  const double s = std::sin(turn);
  for (const AirfoilPoint& p : contour) {
    const double dx = (p.x - 1) * chord;
    const double dz = p.z * chord;
    rib.points.push_back({dx * c + dz * s, -dx * s + dz * c});
  }
  return rib;
}

std::pair<double, double> Extent(const std::vector<DrawingPoint>& points,
                                 double DrawingPoint::*axis) {
  const auto [low, high] = std::minmax_element(
      points.begin(), points.end(),
      [axis](const DrawingPoint& a, const DrawingPoint& b) { return a.*axis < b.*axis; });
  return {(*low).*axis, (*high).*axis};
}

}  // namespace

DesignDrawing DrawDesign(const Design& design, const DesignAnalysis& analysis) {
  const Planform& planform = design.planform;
  const std::vector<Station> stations = PlanformStations(planform);
  const std::size_t n = stations.size();
  DesignDrawing drawing;

  // The outline: leading edges left to right, trailing edges right to left.
  auto& outline = drawing.outline.points;
  for (std::size_t k = n; k-- > 1;) outline.push_back({-stations[k].y, -stations[k].x_leading});
  for (const Station& s : stations) outline.push_back({s.y, -s.x_leading});
  for (std::size_t k = n; k-- > 0;) {
    outline.push_back({stations[k].y, -(stations[k].x_leading + stations[k].chord)});
  }
  for (std::size_t k = 1; k < n; ++k) {
    outline.push_back({-stations[k].y, -(stations[k].x_leading + stations[k].chord)});
  }

  // The marks.
  const Geometry& g = analysis.geometry;
  for (const double side : {-1.0, 1.0}) {
    drawing.marks.push_back({{side * g.mac_y, -g.mac_x}, {side * g.mac_y, -(g.mac_x + g.mac)}});
  }
  const double arm = planform.root_chord / 20;
  drawing.marks.push_back({{-arm, -analysis.cg}, {arm, -analysis.cg}});
  drawing.marks.push_back({{0, -analysis.cg + arm}, {0, -analysis.cg - arm}});

  // The ribs in a row below the planform.
  std::vector<const Section*> sections = {&planform.root};
  for (const Panel& panel : planform.panels) sections.push_back(&panel.tip);
  double top = 0;
  for (std::size_t k = 0; k < n; ++k) {
    drawing.ribs.push_back(Rib(design, *sections[k], stations[k].chord));
    top = std::max(top, Extent(drawing.ribs.back().points, &DrawingPoint::y).second);
  }
  const double shift_y = -g.x_back - kDrawingGap - top;
  double left = -stations.back().y;
  for (std::size_t k = 0; k < n; ++k) {
    auto& points = drawing.ribs[k].points;
    const auto [x_low, x_high] = Extent(points, &DrawingPoint::x);
    const double low = Extent(points, &DrawingPoint::y).first;
    const double shift_x = left - x_low;
    for (DrawingPoint& p : points) p = {p.x + shift_x, p.y + shift_y};
    const std::string name = k < analysis.sections.size() ? analysis.sections[k].name : "";
    drawing.labels.push_back(
        {{left, low + shift_y - kDrawingGap},
         kDrawingTextHeight,
         (k == 0 ? std::string("raiz") : "painel " + std::to_string(k)) + ": " + name});
    left += x_high - x_low + kDrawingGap;
  }
  return drawing;
}

}  // namespace quellar
