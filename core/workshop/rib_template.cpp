#include "quellar/workshop/rib_template.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace quellar {
namespace {

// Points of the wire's loop between two neighbouring marks.
constexpr int kPointsPerMark = 1000;

const Section& SectionAt(const Planform& planform, int station) {
  return station == 0 ? planform.root : planform.panels[static_cast<std::size_t>(station - 1)].tip;
}

// The point p of a section's chord frame turned by `twist` degrees (leading
// edge up) about (pivot_x, 0).
FacePoint Turn(FacePoint p, double twist, double pivot_x) {
  const double t = twist * std::numbers::pi / 180;
  const double dx = p.x - pivot_x;
  return {pivot_x + dx * std::cos(t) + p.z * std::sin(t), -dx * std::sin(t) + p.z * std::cos(t)};
}

HotwireSettings CutSettings(const RibTemplateSettings& settings, int points) {
  HotwireSettings cut;
  cut.kerf = 0;
  cut.tower_distance = kMaxLength;
  cut.foam_offset = 0;
  cut.pivot = settings.pivot;
  cut.points = points;
  cut.lead_in = 1;
  cut.slot = settings.slot;
  return cut;
}

// The marks on one end of a panel's cut: its path's points at every
// kPointsPerMark-th point of the loop, moved `shift` forward.
RibMarkSet MarksOn(const std::vector<FacePoint>& path, double shift, int panel, bool outer_end) {
  RibMarkSet set{panel, outer_end, {}};
  for (int k = 1; k < kRibMarks; ++k) {
    // path[0] is the lead-in's start; the loop runs from path[1].
    const std::size_t i = 1 + static_cast<std::size_t>(k * kPointsPerMark);
    const FacePoint before = path[i - 1];
    const FacePoint after = path[i + 1];
    const double dx = after.x - before.x;
    const double dz = after.z - before.z;
    const double length = std::hypot(dx, dz);
    // The loop runs counter-clockwise: outward is to its right.
    const FacePoint outward = length > 0 ? FacePoint{dz / length, -dx / length} : FacePoint{0, 1};
    set.marks.push_back({k, {path[i].x - shift, path[i].z}, outward});
  }
  return set;
}

// The section alone, as PlanHotwireCut places a panel's inner section: cut
// from a one-panel wing with the same section at both ends, its messages
// naming the station.
std::variant<std::vector<FacePoint>, HotwireError> OutlineAlone(
    const Design& design, int station, double chord, const RibTemplateSettings& settings) {
  Design alone = design;
  const Section section = SectionAt(design.planform, station);
  alone.planform.root_chord = chord;
  alone.planform.root = section;
  Panel panel;
  panel.span = 1;
  panel.tip_chord = chord;
  panel.tip = section;
  alone.planform.panels = {panel};
  auto cut = PlanHotwireCut(alone, 1, CutSettings(settings, kMinHotwirePoints));
  if (auto* error = std::get_if<HotwireError>(&cut)) {
    const std::string root = "raiz: ";
    if (station > 0 && error->message.starts_with(root)) {
      error->message =
          "ponta do painel " + std::to_string(station) + ": " + error->message.substr(root.size());
    }
    return *error;
  }
  return std::move(std::get<HotwireCut>(cut).root.outline);
}

// The hinge line at chord fraction `fraction` across `rib` (its outline and
// chord already set).
RibHinge HingeAcross(const RibTemplate& rib, int panel, double fraction, double pivot_x) {
  const FacePoint at = Turn({fraction * rib.chord, 0}, rib.twist, pivot_x);
  const FacePoint up = Turn({pivot_x, 1}, rib.twist, pivot_x);
  const FacePoint n{up.x - pivot_x, up.z};
  RibHinge hinge{panel, fraction, at, at};
  double low = 0;
  double high = 0;
  bool found = false;
  const std::vector<FacePoint>& outline = rib.outline;
  // Signed distance of q from the hinge line.
  const auto side = [&](FacePoint q) { return n.x * (q.z - at.z) - n.z * (q.x - at.x); };
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const FacePoint a = outline[i];
    const FacePoint b = outline[(i + 1) % outline.size()];
    const double da = side(a);
    const double db = side(b);
    if ((da > 0 && db > 0) || (da < 0 && db < 0) || da == db) continue;
    const double u = da / (da - db);
    const FacePoint q{a.x + u * (b.x - a.x), a.z + u * (b.z - a.z)};
    const double t = (q.x - at.x) * n.x + (q.z - at.z) * n.z;
    if (!found || t < low) low = t, hinge.lower = q;
    if (!found || t > high) high = t, hinge.upper = q;
    found = true;
  }
  return hinge;
}

}  // namespace

bool HasRibContours(const Design& design) {
  for (int k = 0; k <= static_cast<int>(design.planform.panels.size()); ++k) {
    const auto airfoil = ResolveAirfoil(design, SectionAt(design.planform, k).airfoil);
    if (const auto* found = std::get_if<Airfoil>(&airfoil); found && !found->contour.empty())
      return true;
  }
  return false;
}

std::variant<std::vector<RibTemplate>, HotwireError> PlanRibTemplates(
    const Design& design, const DesignAnalysis& analysis, const RibTemplateSettings& settings) {
  auto invalid = ValidatePlanform(design.planform);
  if (!invalid) invalid = ValidateDesignValues(design);
  if (invalid) return HotwireError{HotwireField::kDesign, invalid->message};
  if (!(settings.pivot >= 0 && settings.pivot <= 1)) {
    return HotwireError{HotwireField::kPivot, "o pivô da torção deve estar entre 0 e 1 da corda"};
  }
  const std::vector<Station> stations = PlanformStations(design.planform);
  const int panels = static_cast<int>(design.planform.panels.size());
  std::vector<RibTemplate> ribs(stations.size());
  std::vector<bool> contoured(stations.size());
  for (int k = 0; k <= panels; ++k) {
    const auto index = static_cast<std::size_t>(k);
    const Section& section = SectionAt(design.planform, k);
    RibTemplate& rib = ribs[index];
    rib.station = k;
    rib.chord = stations[index].chord;
    rib.twist = section.twist;
    const auto airfoil = ResolveAirfoil(design, section.airfoil);
    if (const auto* error = std::get_if<AirfoilError>(&airfoil))
      return HotwireError{HotwireField::kAirfoil, error->message};
    rib.airfoil = std::get<Airfoil>(airfoil).name;
    contoured[index] = !std::get<Airfoil>(airfoil).contour.empty();
  }

  // The panels whose both ends have a contour: their cuts give the marks
  // and both ends' outlines.
  const HotwireSettings marking = CutSettings(settings, kRibMarks * kPointsPerMark + 1);
  for (int p = 1; p <= panels; ++p) {
    const auto inner = static_cast<std::size_t>(p - 1);
    const auto outer = static_cast<std::size_t>(p);
    if (!contoured[inner] || !contoured[outer]) continue;
    auto planned = PlanHotwireCut(design, p, marking);
    if (auto* error = std::get_if<HotwireError>(&planned)) return *error;
    HotwireCut& cut = std::get<HotwireCut>(planned);
    ribs[inner].marks.push_back(MarksOn(cut.root_path, 0, p, false));
    ribs[outer].marks.push_back(MarksOn(cut.tip_path, cut.sweep, p, true));
    if (ribs[inner].outline.empty()) ribs[inner].outline = std::move(cut.root.outline);
    if (ribs[outer].outline.empty()) {
      for (const FacePoint& q : cut.tip.outline)
        ribs[outer].outline.push_back({q.x - cut.sweep, q.z});
    }
  }
  for (int k = 0; k <= panels; ++k) {
    const auto index = static_cast<std::size_t>(k);
    RibTemplate& rib = ribs[index];
    if (contoured[index] && rib.outline.empty()) {
      auto alone = OutlineAlone(design, k, rib.chord, settings);
      if (auto* error = std::get_if<HotwireError>(&alone)) return *error;
      rib.outline = std::move(std::get<std::vector<FacePoint>>(alone));
    }
    const double pivot_x = settings.pivot * rib.chord;
    rib.leading = Turn({0, 0}, rib.twist, pivot_x);
    rib.trailing = Turn({rib.chord, 0}, rib.twist, pivot_x);
    rib.cg_from_leading = analysis.cg - stations[index].x_leading;
    rib.cg = Turn({rib.cg_from_leading, 0}, rib.twist, pivot_x);
    const auto ticks = static_cast<int>(std::floor(rib.chord / kRibTickStep));
    for (int i = 0; i <= ticks; ++i)
      rib.ticks.push_back(Turn({i * kRibTickStep, 0}, rib.twist, pivot_x));
    for (const int p : {k, k + 1}) {
      if (p < 1 || p > panels) continue;
      const std::optional<double>& hinge =
          design.planform.panels[static_cast<std::size_t>(p - 1)].elevon_hinge;
      if (!hinge || (!rib.hinges.empty() && rib.hinges.back().fraction == *hinge)) continue;
      rib.hinges.push_back(HingeAcross(rib, p, *hinge, pivot_x));
    }
  }
  return ribs;
}

}  // namespace quellar
