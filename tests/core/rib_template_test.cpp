// Rib templates checked against the sections' published shape: a NACA 0012
// rib's thickness and chord, the twist about its pivot, the CG and hinge
// lines at their stations, the marks at equal fractions of each outline and
// matched between a panel's two ends, and the faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "polygon_inside.h"
#include "quellar/wing/naca.h"
#include "quellar/workshop/rib_template.h"

namespace quellar {
namespace {

// Two panels: root 200 mm, joint 160 mm 30 mm back, tip 120 mm 70 mm back.
Design TwoPanels(const std::string& root, const std::string& joint, const std::string& tip) {
  Design design;
  design.planform.root_chord = 200;
  design.planform.root = {root, 0};
  Panel inner;
  inner.span = 300;
  inner.tip_chord = 160;
  inner.sweep = 30;
  inner.tip = {joint, 0};
  Panel outer;
  outer.span = 400;
  outer.tip_chord = 120;
  outer.sweep = 40;
  outer.tip = {tip, 0};
  design.planform.panels = {inner, outer};
  return design;
}

std::vector<RibTemplate> Ribs(const Design& design, const RibTemplateSettings& settings = {}) {
  const auto analysis = AnalyseDesign(design);
  if (const auto* error = std::get_if<DesignError>(&analysis)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  auto ribs = PlanRibTemplates(design, std::get<DesignAnalysis>(analysis), settings);
  if (const auto* error = std::get_if<HotwireError>(&ribs)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<std::vector<RibTemplate>>(ribs);
}

HotwireError Refusal(const Design& design, const RibTemplateSettings& settings) {
  const auto analysis = AnalyseDesign(design);
  auto ribs = PlanRibTemplates(design, std::get<DesignAnalysis>(analysis), settings);
  if (!std::holds_alternative<HotwireError>(ribs)) {
    ADD_FAILURE() << "no error";
    return {};
  }
  return std::get<HotwireError>(ribs);
}

// p turned back by `twist` degrees about (pivot_x, 0): into the untwisted
// chord frame.
FacePoint Untwist(FacePoint p, double twist, double pivot_x) {
  const double t = -twist * std::numbers::pi / 180;
  const double dx = p.x - pivot_x;
  return {pivot_x + dx * std::cos(t) + p.z * std::sin(t), -dx * std::sin(t) + p.z * std::cos(t)};
}

// The closed outline's perimeter and the running length along it at the
// point of its edges nearest to p.
struct Along {
  double perimeter = 0;
  double at = 0;
  double distance = HUGE_VAL;
};
Along Locate(const std::vector<FacePoint>& outline, FacePoint p) {
  Along result;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const FacePoint a = outline[i];
    const FacePoint b = outline[(i + 1) % outline.size()];
    const double dx = b.x - a.x;
    const double dz = b.z - a.z;
    const double length = std::hypot(dx, dz);
    const double t =
        length > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / (length * length), 0.0, 1.0)
                   : 0;
    const double d = std::hypot(p.x - a.x - t * dx, p.z - a.z - t * dz);
    if (d < result.distance) result.distance = d, result.at = result.perimeter + t * length;
    result.perimeter += length;
  }
  return result;
}

// A NACA 0012 root of 200 mm untwisted: its chord line 200 mm long, its
// greatest thickness 24 mm at 30 % of the chord, ticks every 10 mm from
// the leading edge (21 on 200 mm, 17 on the joint's 160 mm, 13 on the
// tip's 120 mm).
TEST(RibTemplate, NacaRibHasItsChordThicknessAndTicks) {
  const std::vector<RibTemplate> ribs = Ribs(TwoPanels("NACA 0012", "NACA 0012", "NACA 0012"));
  ASSERT_EQ(ribs.size(), 3u);
  const RibTemplate& root = ribs[0];
  EXPECT_EQ(root.airfoil, "NACA 0012");
  EXPECT_NEAR(std::hypot(root.trailing.x - root.leading.x, root.trailing.z - root.leading.z), 200,
              1e-9);
  // The thickness across the outline at every millimetre of the chord.
  double thickest = 0;
  double where = 0;
  for (double x = 1; x < 200; x += 0.5) {
    double top = -HUGE_VAL;
    double bottom = HUGE_VAL;
    for (std::size_t i = 0; i < root.outline.size(); ++i) {
      const FacePoint a = root.outline[i];
      const FacePoint b = root.outline[(i + 1) % root.outline.size()];
      if ((a.x - x) * (b.x - x) > 0 || a.x == b.x) continue;
      const double z = a.z + (b.z - a.z) * (x - a.x) / (b.x - a.x);
      top = std::max(top, z);
      bottom = std::min(bottom, z);
    }
    if (top - bottom > thickest) thickest = top - bottom, where = x;
  }
  EXPECT_NEAR(thickest, 24, 0.02);
  EXPECT_NEAR(where, 60, 3);
  for (const auto& [station, chord, ticks] :
       {std::tuple{0, 200.0, 21u}, std::tuple{1, 160.0, 17u}, std::tuple{2, 120.0, 13u}}) {
    const RibTemplate& rib = ribs[static_cast<std::size_t>(station)];
    EXPECT_EQ(rib.chord, chord);
    ASSERT_EQ(rib.ticks.size(), ticks);
    for (std::size_t i = 0; i < ticks; ++i) {
      EXPECT_NEAR(rib.ticks[i].x, 10.0 * static_cast<double>(i), 1e-9);
      EXPECT_NEAR(rib.ticks[i].z, 0, 1e-9);
    }
  }
  // 205 mm: the last tick at 200.
  Design odd = TwoPanels("NACA 0012", "", "");
  odd.planform.root_chord = 205;
  EXPECT_EQ(Ribs(odd)[0].ticks.size(), 21u);
}

// The twist turns the section about the pivot: that point of the chord line
// stays where it was, the other end moves by the published trigonometry,
// and the outline turned back is the thickness formula's.
TEST(RibTemplate, TwistTurnsAboutThePivot) {
  Design design = TwoPanels("NACA 0012", "NACA 0012", "NACA 0012");
  design.planform.root.twist = -3;
  const double t = 3 * std::numbers::pi / 180;
  for (const double pivot : {1.0, 0.0, 0.25}) {
    SCOPED_TRACE(pivot);
    RibTemplateSettings settings;
    settings.pivot = pivot;
    const RibTemplate root = Ribs(design, settings)[0];
    const double p = pivot * 200;
    // Leading edge down by 3 degrees: each end turns about (p, 0).
    EXPECT_NEAR(root.leading.x, p - p * std::cos(t), 1e-9);
    EXPECT_NEAR(root.leading.z, -p * std::sin(t), 1e-9);
    EXPECT_NEAR(root.trailing.x, p + (200 - p) * std::cos(t), 1e-9);
    EXPECT_NEAR(root.trailing.z, (200 - p) * std::sin(t), 1e-9);
    for (const FacePoint& q : root.outline) {
      const FacePoint u = Untwist(q, -3, p);
      ASSERT_NEAR(std::abs(u.z), NacaHalfThickness(0.12, std::clamp(u.x / 200, 0.0, 1.0)) * 200,
                  1e-6);
    }
  }
}

// The CG's distance from each station's leading edge on the swept wing,
// and the mark on its chord line there; the elevons' hinge lines across the
// section at the hinge's fraction, one where both panels hinge alike.
TEST(RibTemplate, CgAndHingeLinesAtEveryStation) {
  Design design = TwoPanels("NACA 0012", "NACA 0012", "NACA 0012");
  design.planform.panels[0].elevon_hinge = 0.75;
  design.planform.panels[1].elevon_hinge = 0.75;
  const double cg = std::get<DesignAnalysis>(AnalyseDesign(design)).cg;
  std::vector<RibTemplate> ribs = Ribs(design);
  ASSERT_EQ(ribs.size(), 3u);
  const double leading[] = {0, 30, 70};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(ribs[k].cg_from_leading, cg - leading[k], 1e-9);
    EXPECT_NEAR(ribs[k].cg.x, cg - leading[k], 1e-9);
    EXPECT_NEAR(ribs[k].cg.z, 0, 1e-9);
    ASSERT_EQ(ribs[k].hinges.size(), 1u);
    const RibHinge& h = ribs[k].hinges[0];
    const double half = NacaHalfThickness(0.12, 0.75) * ribs[k].chord;
    EXPECT_NEAR(h.lower.x, 0.75 * ribs[k].chord, 1e-9);
    EXPECT_NEAR(h.upper.x, 0.75 * ribs[k].chord, 1e-9);
    EXPECT_NEAR(h.upper.z, half, 0.01);
    EXPECT_NEAR(h.lower.z, -half, 0.01);
  }
  EXPECT_EQ(ribs[0].hinges[0].panel, 1);
  EXPECT_EQ(ribs[2].hinges[0].panel, 2);

  // Different hinges: the joint carries both, inner panel first; only the
  // outer panel hinged: the root has none.
  design.planform.panels[1].elevon_hinge = 0.7;
  ribs = Ribs(design);
  ASSERT_EQ(ribs[1].hinges.size(), 2u);
  EXPECT_EQ(ribs[1].hinges[0].fraction, 0.75);
  EXPECT_EQ(ribs[1].hinges[1].fraction, 0.7);
  design.planform.panels[0].elevon_hinge.reset();
  ribs = Ribs(design);
  EXPECT_TRUE(ribs[0].hinges.empty());
  EXPECT_EQ(ribs[1].hinges.size(), 1u);
}

// Same airfoil at both ends: marks 1 to 9 a tenth of each outline's length
// apart, on the outline, their normals pointing out of it. The joint carries
// the inner panel's set (as its outer end) and the outer panel's (inner
// end); root and tip one set each.
TEST(RibTemplate, MarksAtEqualFractionsOfTheOutline) {
  Design design = TwoPanels("NACA 2412", "NACA 2412", "NACA 2412");
  design.planform.panels[1].tip.twist = -4;
  const std::vector<RibTemplate> ribs = Ribs(design);
  ASSERT_EQ(ribs.size(), 3u);
  ASSERT_EQ(ribs[0].marks.size(), 1u);
  ASSERT_EQ(ribs[1].marks.size(), 2u);
  ASSERT_EQ(ribs[2].marks.size(), 1u);
  EXPECT_EQ(ribs[1].marks[0].panel, 1);
  EXPECT_TRUE(ribs[1].marks[0].outer_end);
  EXPECT_EQ(ribs[1].marks[1].panel, 2);
  EXPECT_FALSE(ribs[1].marks[1].outer_end);
  for (const RibTemplate& rib : ribs) {
    for (const RibMarkSet& set : rib.marks) {
      SCOPED_TRACE(testing::Message() << "station " << rib.station << " panel " << set.panel);
      ASSERT_EQ(set.marks.size(), 9u);
      std::vector<double> at;
      double perimeter = 0;
      for (const RibMark& mark : set.marks) {
        const Along along = Locate(rib.outline, mark.at);
        EXPECT_LT(along.distance, 1e-6);
        at.push_back(along.at);
        perimeter = along.perimeter;
        const FacePoint out{mark.at.x + 0.2 * mark.outward.x, mark.at.z + 0.2 * mark.outward.z};
        const FacePoint in{mark.at.x - 0.2 * mark.outward.x, mark.at.z - 0.2 * mark.outward.z};
        EXPECT_FALSE(Inside(out, rib.outline)) << mark.number;
        EXPECT_TRUE(Inside(in, rib.outline)) << mark.number;
      }
      for (std::size_t k = 1; k < at.size(); ++k) {
        const double step = std::fmod(at[k] - at[k - 1] + perimeter, perimeter);
        EXPECT_NEAR(step, perimeter / 10, perimeter * 2e-4) << k;
      }
      EXPECT_EQ(set.marks.front().number, 1);
      EXPECT_EQ(set.marks.back().number, 9);
    }
  }
}

// Different airfoils at a panel's ends: the wire shares the leading edge,
// so mark k lies on the same surface of both and at the same fraction of
// that surface's length (from the trailing edge over the upper surface, and
// from the leading edge back along the lower one).
TEST(RibTemplate, MarksMatchAcrossDifferentAirfoils) {
  const std::vector<RibTemplate> ribs = Ribs(TwoPanels("NACA 0012", "NACA 4415", ""));
  ASSERT_EQ(ribs[0].marks.size(), 1u);
  ASSERT_EQ(ribs[1].marks.size(), 1u);  // the outer panel ends in a flat plate
  EXPECT_TRUE(ribs[2].marks.empty());
  EXPECT_TRUE(ribs[2].outline.empty());
  // Each mark's fraction of its surface, the leading edge being the
  // outline's point farthest from the trailing edge's middle and the
  // trailing edge's middle its start.
  const auto fractions = [](const RibTemplate& rib) {
    const std::vector<FacePoint>& o = rib.outline;
    const FacePoint tail{(o.front().x + o.back().x) / 2, (o.front().z + o.back().z) / 2};
    std::size_t nose = 0;
    for (std::size_t i = 0; i < o.size(); ++i) {
      if (std::hypot(o[i].x - tail.x, o[i].z - tail.z) >
          std::hypot(o[nose].x - tail.x, o[nose].z - tail.z))
        nose = i;
    }
    const double gap = std::hypot(o.front().x - o.back().x, o.front().z - o.back().z);
    const double nose_at = Locate(o, o[nose]).at + gap / 2;
    std::vector<double> result;
    for (const RibMark& mark : rib.marks[0].marks) {
      const Along a = Locate(o, mark.at);
      const double s = a.at + gap / 2;  // from the trailing edge's middle
      const double total = a.perimeter;
      result.push_back(s <= nose_at ? s / nose_at : 1 + (s - nose_at) / (total - nose_at));
    }
    return result;
  };
  const std::vector<double> root = fractions(ribs[0]);
  const std::vector<double> joint = fractions(ribs[1]);
  ASSERT_EQ(root.size(), 9u);
  ASSERT_EQ(joint.size(), 9u);
  for (std::size_t k = 0; k < 9; ++k) EXPECT_NEAR(root[k], joint[k], 5e-4) << k + 1;
}

// A spar slot: a floor `depth` above the lower surface at the slot's
// middle, walls `width` apart; too deep for a section names it, also a
// section alone between flat plates.
TEST(RibTemplate, SparSlotAndFaults) {
  RibTemplateSettings settings;
  settings.slot = SparSlot{0.3, 10, 8};
  const RibTemplate root = Ribs(TwoPanels("NACA 0012", "NACA 0012", ""), settings)[0];
  const double floor = -NacaHalfThickness(0.12, 0.3) * 200 + 8;
  const int on_floor = static_cast<int>(
      std::count_if(root.outline.begin(), root.outline.end(), [&](const FacePoint& p) {
        return std::abs(p.z - floor) < 1e-3 &&
               (std::abs(p.x - 55) < 1e-9 || std::abs(p.x - 65) < 1e-9);
      }));
  EXPECT_EQ(on_floor, 2);

  settings.slot = SparSlot{0.3, 10, 30};
  const struct {
    Design design;
    const char* starts;
  } cases[] = {
      {TwoPanels("NACA 0012", "NACA 0012", ""), "raiz:"},
      {TwoPanels("", "NACA 0012", ""), "ponta do painel 1:"},
      {TwoPanels("", "", "NACA 0012"), "ponta do painel 2:"},
  };
  for (const auto& c : cases) {
    const HotwireError error = Refusal(c.design, settings);
    EXPECT_EQ(error.field, HotwireField::kSlot);
    EXPECT_TRUE(error.message.starts_with(c.starts)) << error.message;
  }
  settings.slot.reset();
  settings.pivot = 1.5;
  EXPECT_EQ(Refusal(TwoPanels("", "", ""), settings).field, HotwireField::kPivot);
}

TEST(RibTemplate, ContoursOnlyWhereAnAirfoilHasOne) {
  Design flat = TwoPanels("", "placa plana", "");
  flat.planform.root.twist = 2;
  EXPECT_FALSE(HasRibContours(flat));
  EXPECT_TRUE(HasRibContours(TwoPanels("", "", "NACA 0009")));
  // The flat plate's rib is its chord line, turned like any other.
  const RibTemplate root = Ribs(flat)[0];
  EXPECT_TRUE(root.outline.empty());
  EXPECT_TRUE(root.marks.empty());
  EXPECT_EQ(root.airfoil, "placa plana");
  EXPECT_NEAR(root.leading.z, 200 * std::sin(2 * std::numbers::pi / 180), 1e-9);
}

}  // namespace
}  // namespace quellar
