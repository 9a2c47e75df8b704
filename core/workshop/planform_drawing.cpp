#include "quellar/workshop/planform_drawing.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

#include "quellar/drawing/clip.h"
#include "quellar/numbers/decimal_text.h"

namespace quellar {

PlanformDrawing DrawPlanform(const Design& design, const DesignAnalysis& analysis) {
  PlanformDrawing drawing;
  const std::vector<Station> stations = PlanformStations(design.planform);
  const Geometry& geometry = analysis.geometry;

  for (const Station& s : stations) drawing.outline.push_back({s.x_leading, s.y});
  for (auto s = stations.rbegin(); s != stations.rend(); ++s)
    drawing.outline.push_back({s->x_leading + s->chord, s->y});

  for (std::size_t i = 1; i + 1 < stations.size(); ++i) {
    const Station& s = stations[i];
    drawing.panel_joins.push_back({{s.x_leading, s.y}, {s.x_leading + s.chord, s.y}});
  }

  for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
    const std::optional<double>& hinge = design.planform.panels[i].elevon_hinge;
    if (!hinge) continue;
    const Station& in = stations[i];
    const Station& out = stations[i + 1];
    drawing.elevons.push_back({PlanPoint{in.x_leading + *hinge * in.chord, in.y},
                               PlanPoint{out.x_leading + *hinge * out.chord, out.y},
                               PlanPoint{out.x_leading + out.chord, out.y},
                               PlanPoint{in.x_leading + in.chord, in.y}});
  }

  drawing.mac = {{geometry.mac_x, geometry.mac_y}, {geometry.mac_x + geometry.mac, geometry.mac_y}};
  drawing.np_geometric = geometry.np_geometric;
  drawing.np = analysis.lattice.np;
  drawing.cg = analysis.cg;
  drawing.cg_forward_limit = analysis.cg_forward_limit;
  drawing.cg_aft_limit = analysis.cg_aft_limit;

  std::vector<DrawPoint> outline;
  for (const PlanPoint& p : drawing.outline) outline.push_back({p.x, p.y});
  constexpr double kAll = std::numeric_limits<double>::infinity();
  for (const DrawPoint& p :
       ClipPolygon(outline, {analysis.cg_forward_limit, -kAll, analysis.cg_aft_limit, kAll}))
    drawing.cg_band.push_back({p.x, p.y});

  drawing.x_min = std::min(
      {0.0, analysis.cg_forward_limit, analysis.lattice.np, analysis.cg, geometry.np_geometric});
  drawing.x_max = std::max({design.planform.root_chord, analysis.cg_aft_limit});
  for (const Station& station : stations) {
    drawing.half_span = std::max(drawing.half_span, station.y);
    drawing.x_min = std::min(drawing.x_min, station.x_leading);
    drawing.x_max = std::max(drawing.x_max, station.x_leading + station.chord);
  }
  return drawing;
}

std::string DrawingLengthLabel(double mm, LengthUnit units, NumberFormat format) {
  if (units == LengthUnit::kInch) return FormatTrimmed(mm / kMillimetresPerInch, 2, format) + " in";
  return FormatTrimmed(mm, 1, format) + " mm";
}

}  // namespace quellar
