// The spanwise loading and the induced drag in the Trefftz plane: against
// lifting-line theory's closed forms for the elliptic wing, against AVL on
// the same geometry, and at the trim of a design.
#include "quellar/wing/span_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "quellar/wing/design.h"
#include "quellar/wing/trim.h"
#include "quellar/wing/vortex_lattice.h"
#include "solve_wing.h"

namespace quellar {
namespace {

SpanLoading AtLift(const Planform& planform, const WingShape& shape, double cl,
                   double deflection = 0, const LatticeOptions& options = {}) {
  const std::optional<SpanLoading> loading =
      LoadingAtLift(Solve(planform, shape, options), ComputeGeometry(planform), cl,
                    std::span<const double>(&deflection, 1));
  if (!loading) {
    ADD_FAILURE() << "no loading at CL " << cl;
    return {};
  }
  return *loading;
}

// The loading's strip cl at station y, linear between the strips' middles.
double ClAt(const SpanLoading& loading, double y) {
  const std::vector<StripLoading>& s = loading.strips;
  if (y <= s.front().y) return s.front().cl;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (y <= s[i].y) {
      const double t = (y - s[i - 1].y) / (s[i].y - s[i - 1].y);
      return s[i - 1].cl + t * (s[i].cl - s[i - 1].cl);
    }
  }
  return s.back().cl;
}

// An elliptic planform of 16 panels, breaks at equal steps of the angle
// (y = h sin t, c = c0 cos t), the quarter-chord line straight and
// unswept, the tip cut at 2 % of the root chord.
Planform Elliptic(double half_span, double root) {
  Planform planform{root, {}};
  double y = 0, x = 0;
  for (int i = 1; i <= 16; ++i) {
    const double t = std::numbers::pi / 2 * i / 16;
    const double chord = i == 16 ? 0.02 * root : root * std::cos(t);
    const double next_y = half_span * std::sin(t), next_x = (root - chord) / 4;
    planform.panels.push_back({next_y - y, chord, next_x - x});
    y = next_y;
    x = next_x;
  }
  return planform;
}

// Lifting-line theory: an elliptic wing's loading makes the downwash even
// along the span, the induced angle CL / (pi AR) everywhere, every
// section's cl the wing's CL, CDi = CL^2 / (pi AR) and e = 1 (Prandtl;
// Anderson, Fundamentals of Aerodynamics, 5.3.1). A polygon of 16 panels
// is not quite an ellipse: its last panels' chords fall straight to the tip
// rather than as a square root, so the loading there falls faster and the
// wake's downwash drops. The sections' rules are lifting-line theory's, so
// they are checked on the slender wing (aspect ratio 19) over 5 to 80 % of
// its half span; e on both.
TEST(SpanLoading, EllipticWingHasEvenDownwashAndUnitEfficiency) {
  for (const double half_span : {500.0, 1500.0}) {
    SCOPED_TRACE(half_span);
    const Planform wing = Elliptic(half_span, 200);
    const Geometry g = ComputeGeometry(wing);
    const SpanLoading loading = AtLift(wing, {}, 0.6);
    const double ideal = 0.6 * 0.6 / (std::numbers::pi * g.aspect_ratio);
    EXPECT_NEAR(loading.cdi, ideal, 0.003 * ideal);
    ASSERT_TRUE(loading.span_efficiency);
    EXPECT_NEAR(*loading.span_efficiency, 1, 0.003);
    if (half_span < 1000) continue;
    const double angle = 0.6 / (std::numbers::pi * g.aspect_ratio) * 180 / std::numbers::pi;
    for (const StripLoading& strip : loading.strips) {
      if (strip.y < 0.05 * half_span || strip.y > 0.8 * half_span) continue;
      SCOPED_TRACE(strip.y);
      EXPECT_NEAR(strip.cl, 0.6, 0.006);
      EXPECT_NEAR(strip.induced_angle, angle, 0.015 * angle);
    }
  }
}

// Rectangular wings, whose loading is fuller toward the tips than an
// ellipse and the more so the more slender they are: e against AVL 3.32 on
// the exported geometry (chord 100 mm, "A C 0.5"; 16 x 80 and 8 x 40 boxes,
// cosine-spaced, give the same four digits).
TEST(SpanLoading, RectangularWingsEfficiencyAgreesWithAvl) {
  for (const auto& [aspect_ratio, avl] :
       {std::pair{4.0, 0.9938}, std::pair{6.0, 0.9839}, std::pair{8.0, 0.9720}}) {
    SCOPED_TRACE(aspect_ratio);
    const SpanLoading loading = AtLift({100, {{50 * aspect_ratio, 100, 0}}}, {}, 0.5);
    ASSERT_TRUE(loading.span_efficiency);
    EXPECT_NEAR(*loading.span_efficiency, avl, 0.001);
  }
}

// AVL 3.32 (built from its public source, run by hand; not in CI) on the
// geometry quellar-cg --export-avl writes for the cranked wing of
// WingTrim.AgreesWithAvlOnTheSameGeometry: root chord 250 mm, panels (200,
// 220, 60) and (400, 150, 180) mm; at CLtot 0.5 ("A C 0.5"; the elevon
// also "D1 D1 5"), then "FS". The lattice 16 x 80 (Nchord 16, Cspace 1.0;
// on the surface's line Nspan 80, Sspace 1.0; with the elevon, whose
// sections AVL cannot re-space, 27 and 53 cosine-spaced strips on the two
// panels). Rows: a strip's Yle and cl of every fifth strip over 5 to 95 %
// of the half span; CDff is its Trefftz plane's induced drag, e its span
// efficiency. At 8 x 40 AVL's CDff and e are within 0.6 % of these.
TEST(SpanLoading, AgreesWithAvlOnTheSameGeometry) {
  const Planform cranked = {250, {{200, 220, 60}, {400, 150, 180}}};
  struct Row {
    double y, cl;
  };
  struct Case {
    const char* name;
    bool camber;
    double tip_twist;
    bool elevon;
    double cdi, e;
    std::vector<Row> strips;
  };
  const std::vector<Case> cases = {
      {"flat",
       false,
       0,
       false,
       0.01365,
       0.9861,
       {{30.7, 0.4917},
        {62.0, 0.5016},
        {102.7, 0.5124},
        {151.2, 0.5219},
        {205.5, 0.5291},
        {262.1, 0.5390},
        {320.3, 0.5441},
        {377.9, 0.5415},
        {432.5, 0.5272},
        {482.2, 0.4957},
        {525.0, 0.4402},
        {559.2, 0.3553}}},
      {"tip twist -3",
       false,
       -3,
       false,
       0.01347,
       0.9998,
       {{30.7, 0.5223},
        {62.0, 0.5325},
        {102.7, 0.5428},
        {151.2, 0.5505},
        {205.5, 0.5528},
        {262.1, 0.5525},
        {320.3, 0.5430},
        {377.9, 0.5232},
        {432.5, 0.4915},
        {482.2, 0.4455},
        {525.0, 0.3822},
        {559.2, 0.2996}}},
      {"NACA 2412 to 0012, tip twist -3",
       true,
       -3,
       false,
       0.01357,
       0.9908,
       {{30.7, 0.5439},
        {62.0, 0.5545},
        {102.7, 0.5649},
        {151.2, 0.5717},
        {205.5, 0.5707},
        {262.1, 0.5628},
        {320.3, 0.5425},
        {377.9, 0.5100},
        {432.5, 0.4654},
        {482.2, 0.4085},
        {525.0, 0.3392},
        {559.2, 0.2580}}},
      {"elevon, hinge 0.75, outer panel, +5",
       false,
       0,
       true,
       0.01497,
       0.8981,
       {{35.7, 0.4109},
        {88.4, 0.4281},
        {144.9, 0.4507},
        {186.6, 0.4799},
        {210.5, 0.5201},
        {237.5, 0.5475},
        {278.6, 0.5731},
        {330.4, 0.5919},
        {388.2, 0.5991},
        {447.0, 0.5872},
        {501.7, 0.5448},
        {547.6, 0.4568}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Design design;
    design.planform = cranked;
    if (c.camber) {
      design.planform.root.airfoil = design.planform.panels[0].tip.airfoil = "NACA 2412";
      design.planform.panels[1].tip.airfoil = "NACA 0012";
    }
    design.planform.panels[1].tip.twist = c.tip_twist;
    if (c.elevon) design.planform.panels[1].elevon_hinge = 0.75;
    const auto analysis = AnalyseDesign(design);
    ASSERT_TRUE(std::holds_alternative<DesignAnalysis>(analysis));
    const DesignAnalysis& a = std::get<DesignAnalysis>(analysis);
    const double deflection = c.elevon ? 5 : 0;
    const std::optional<SpanLoading> at =
        LoadingAtLift(a.loads, a.geometry, 0.5, std::span<const double>(&deflection, 1));
    ASSERT_TRUE(at);
    const SpanLoading& loading = *at;
    EXPECT_NEAR(loading.cdi, c.cdi, 0.02 * c.cdi);
    ASSERT_TRUE(loading.span_efficiency);
    EXPECT_NEAR(*loading.span_efficiency, c.e, 0.01);
    double peak = 0;
    for (const Row& row : c.strips) peak = std::max(peak, row.cl);
    for (const Row& row : c.strips) {
      SCOPED_TRACE(row.y);
      EXPECT_NEAR(ClAt(loading, row.y), row.cl, 0.03 * peak);
    }
  }
}

// At the trim of a design: the loading is the trim's (its CL, and the
// strips' lift adding up to it), and at the trim speed the lift per unit
// span carries the flight weight; without a weight there is no speed and
// no lift per span.
TEST(SpanLoading, AtTheTrimCarriesTheFlightWeight) {
  Design design;
  design.planform = {250, {{200, 220, 60}, {400, 150, 180}}};
  design.planform.root.airfoil = "NACA 25112";
  design.planform.panels[1].tip = {"NACA 25112", -3};
  design.planform.panels[1].elevon_hinge = 0.8;
  design.flight_weight = 850;
  const auto analysed = AnalyseDesign(design);
  ASSERT_TRUE(std::holds_alternative<DesignAnalysis>(analysed));
  const DesignAnalysis& a = std::get<DesignAnalysis>(analysed);
  ASSERT_TRUE(a.trims && a.trim_speed && a.loading);
  EXPECT_NEAR(a.loading->cl, a.trim->cl, 1e-12);
  EXPECT_NEAR(a.loading->alpha, a.trim->alpha, 1e-12);
  double lift = 0, force = 0;  // lift coefficient times the half area; newtons
  for (const StripLoading& strip : a.loading->strips) {
    const double width = strip.y_outer - strip.y_inner;
    EXPECT_NEAR(strip.cl_c_over_cref, strip.cl * strip.chord / a.geometry.mac, 1e-12);
    lift += strip.cl * strip.chord * width;
    ASSERT_TRUE(strip.lift_per_span);
    force += 2 * *strip.lift_per_span * width / 1000;
  }
  EXPECT_NEAR(lift / (a.geometry.area / 2), a.trim->cl, 1e-9);
  EXPECT_NEAR(force, 0.850 * kGravity, 1e-9);

  design.flight_weight.reset();
  const DesignAnalysis unweighed = std::get<DesignAnalysis>(AnalyseDesign(design));
  ASSERT_TRUE(unweighed.loading);
  EXPECT_FALSE(unweighed.loading->strips.front().lift_per_span);
  EXPECT_EQ(unweighed.loading->cdi, a.loading->cdi);
}

// The default lattice (2 x 16, extrapolated through 4 x 32 and 6 x 48) is
// converged: one of twice the boxes both ways (4 x 32, through 8 x 64 and
// 12 x 96) moves CDi by less than 0.1 % and each default strip's cl (the
// finer strips' lift over the same stretch of span) by less than 1 % of the
// peak over 5 to 95 % of the half span: the swept cranked wing with the
// elevon deflected and the four-panel wing of the benchmarks, twisted and
// cambered. (Read between the default's 16 strip middles, the loading is
// within 2 % of the peak of the finer one's.)
TEST(SpanLoading, ConvergedAtTheDefaultLattice) {
  Design cranked;
  cranked.planform = {250, {{200, 220, 60}, {400, 150, 180}}};
  cranked.planform.panels[1].elevon_hinge = 0.75;
  Design four;
  four.planform = {300, {{150, 280, 30}, {200, 240, 60}, {250, 180, 110}, {150, 120, 90}}};
  four.planform.root.airfoil = "NACA 23112";
  four.planform.panels[3].tip = {"NACA 0012", -3};
  for (const Design* design : {&cranked, &four}) {
    const auto at = [&](const LatticeOptions& options) {
      const DesignAnalysis a = std::get<DesignAnalysis>(AnalyseDesign(*design, options));
      const double deflection = 5;
      return *LoadingAtLift(a.loads, a.geometry, 0.5, std::span<const double>(&deflection, 1));
    };
    const SpanLoading coarse = at({});
    const SpanLoading fine = at({4, 32, SpanwiseSpacing::kCosine, true});
    EXPECT_NEAR(coarse.cdi, fine.cdi, 0.001 * fine.cdi);
    double peak = 0;
    for (const StripLoading& strip : fine.strips) peak = std::max(peak, strip.cl);
    const double half_span = fine.strips.back().y_outer;
    for (const StripLoading& strip : coarse.strips) {
      if (strip.y < 0.05 * half_span || strip.y > 0.95 * half_span) continue;
      SCOPED_TRACE(strip.y);
      double lift = 0;
      for (const StripLoading& part : fine.strips) {
        const double overlap =
            std::min(part.y_outer, strip.y_outer) - std::max(part.y_inner, strip.y_inner);
        if (overlap > 0) lift += part.cl * part.chord * overlap;
      }
      EXPECT_NEAR(lift / (strip.chord * (strip.y_outer - strip.y_inner)), strip.cl, 0.01 * peak);
    }
    for (const StripLoading& strip : fine.strips) {
      if (strip.y < 0.05 * half_span || strip.y > 0.95 * half_span) continue;
      EXPECT_NEAR(ClAt(coarse, strip.y), strip.cl, 0.02 * peak) << strip.y;
    }
  }
}

}  // namespace
}  // namespace quellar
