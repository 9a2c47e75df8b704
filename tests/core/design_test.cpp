// A design's analysis: the CG for the chosen margin and its range, the
// weighing, and the errors that name the faulty value.
#include "quellar/wing/design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <string>
#include <variant>

namespace quellar {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Design SampleDesign() {
  Design design;
  design.name = "Asa voadora 1200";
  design.planform = {250, {{500, 150, 150}}};
  design.static_margin = 10;
  return design;
}

// A rectangular wing of aspect ratio 5 has its NP at 23.6 % of the chord
// (published lattice and lifting-surface results): the CG for an 8 % margin
// lies at 15.6 %, the band from 8.6 % (15 % margin) to 18.6 % (5 %). A model
// weighed with its CG there needs nothing, and its margin is the chosen one.
TEST(Design, CgForTheChosenMarginAndTheBand) {
  Design design;
  design.planform = {200, {{500, 200, 0}}};
  design.static_margin = 8;
  const auto result = AnalyseDesign(design);
  ASSERT_TRUE(std::holds_alternative<DesignAnalysis>(result));
  const DesignAnalysis& a = std::get<DesignAnalysis>(result);
  const double chord = 200;
  EXPECT_NEAR(a.cg / chord * 100, 15.6, 0.2);
  EXPECT_NEAR(a.cg_aft_limit / chord * 100, 18.6, 0.2);
  EXPECT_NEAR(a.cg_forward_limit / chord * 100, 8.6, 0.2);
  EXPECT_FALSE(a.balance.has_value());

  // 400 g on a support at 0 and 600 g on one at cg / 0.6: the CG on target.
  design.balance = BalanceReadings{400, 0, 600, a.cg / 0.6, -60, 0};
  const DesignAnalysis weighed = std::get<DesignAnalysis>(AnalyseDesign(design));
  ASSERT_TRUE(weighed.balance.has_value());
  EXPECT_EQ(weighed.balance->verdict, BalanceVerdict::kAtTarget);
  EXPECT_NEAR(weighed.balance->measured_cg, a.cg, 1e-9);
  EXPECT_NEAR(weighed.balance->static_margin, 8, 1e-9);
}

struct ErrorCase {
  const char* what;
  Design design;
  DesignField field;
  const char* message;
};

Design With(void (*change)(Design&)) {
  Design design = SampleDesign();
  change(design);
  return design;
}

TEST(Design, ErrorsNameTheValue) {
  const ErrorCase cases[] = {
      {"planform first", With([](Design& d) {
         d.planform.panels[0].tip_chord = 0;
         d.static_margin = kNaN;
       }),
       DesignField::kTipChord, "painel 1: a corda da ponta deve ser maior que 0"},
      {"no panels", With([](Design& d) { d.planform.panels.clear(); }), DesignField::kPanels,
       "a asa precisa de pelo menos um painel"},
      {"margin NaN", With([](Design& d) { d.static_margin = kNaN; }), DesignField::kStaticMargin,
       "a margem estática deve ser um número finito"},
      {"margin too large", With([](Design& d) { d.static_margin = 50.5; }),
       DesignField::kStaticMargin, "a margem estática deve estar entre -50 e 50 %"},
      {"negative weight", With([](Design& d) { d.balance = BalanceReadings{-1, 0, 10, 0, 0, 0}; }),
       DesignField::kBalance, "balanceamento: o peso no apoio dianteiro não pode ser negativo"},
      {"infinite position", With([](Design& d) {
         d.balance = BalanceReadings{1, 0, 10, -std::numeric_limits<double>::infinity(), 0, 0};
       }),
       DesignField::kBalance,
       "balanceamento: a posição do apoio traseiro deve ser um número finito"},
      {"ballast far away",
       With([](Design& d) { d.balance = BalanceReadings{1, 0, 10, 0, 2e5, 0}; }),
       DesignField::kBalance,
       "balanceamento: a posição do lastro deve estar entre -100000 e 100000 mm"},
      {"a wing of no width", With([](Design& d) {
         d.planform = {0.015782, {{1e-300, 2.9, 0.001}}};
       }),
       DesignField::kPanels,
       "as proporções da asa são extremas demais para calcular o ponto neutro"},
      {"dimensions a million times apart", With([](Design& d) {
         d.planform = {6950.48,
                       {{0.0672161, 4266.53, 0.0528545},
                        {1e-300, 0.0997928, 0.00580402},
                        {36440.6, 27.3273, 3359.57},
                        {0.00550904, 0.217967, -1e-300},
                        {1095.26, 43807.3, -13.2193},
                        {12.3342, 31.6306, 325.755},
                        {3359.64, 13.8787, -0.340498},
                        {197.641, 530.217, 2498.75}}};
       }),
       DesignField::kPanels,
       "as proporções da asa são extremas demais para calcular o ponto neutro"},
      {"battery heavier than the model",
       With([](Design& d) { d.balance = BalanceReadings{100, 0, 100, 0, 0, 201}; }),
       DesignField::kBalance, "balanceamento: o peso da bateria não pode passar do peso total"},
      {"twist beyond 20°", With([](Design& d) { d.planform.panels[0].tip.twist = -20.5; }),
       DesignField::kTwist, "painel 1: a torção deve estar entre -20 e 20°"},
      {"an unknown airfoil", With([](Design& d) { d.planform.root.airfoil = "Eppler X"; }),
       DesignField::kAirfoil,
       "raiz: o perfil “Eppler X” não existe: use “placa plana”, um NACA de 4 ou 5 dígitos ou "
       "um perfil importado"},
      {"hinge too far back", With([](Design& d) { d.planform.panels[0].elevon_hinge = 0.97; }),
       DesignField::kElevon,
       "painel 1: a articulação do elevon deve estar entre 50 e 95 % da corda"},
      {"negative flight weight", With([](Design& d) { d.flight_weight = -1; }),
       DesignField::kFlightWeight, "o peso em voo deve estar entre 0 e 1000000 g"},
      {"design lift of 0", With([](Design& d) { d.design_lift = 0; }), DesignField::kDesignLift,
       "o CL de projeto deve ser maior que 0 e no máximo 3"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = AnalyseDesign(c.design);
    ASSERT_TRUE(std::holds_alternative<DesignError>(result));
    EXPECT_EQ(std::get<DesignError>(result).field, c.field);
    EXPECT_EQ(std::get<DesignError>(result).message, c.message);
  }
  // The margins at the limits, and a weighing of nothing, are valid.
  for (double margin : {-50.0, 50.0}) {
    Design design = SampleDesign();
    design.static_margin = margin;
    design.balance = BalanceReadings{};
    EXPECT_TRUE(std::holds_alternative<DesignAnalysis>(AnalyseDesign(design)));
  }
}

// Imported airfoils whose points a file could not hold within its size
// limit are refused, so that a design saved always opens again.
TEST(Design, ImportedAirfoilsAreBounded) {
  const Airfoil naca = std::get<Airfoil>(AirfoilFromName("NACA 0012"));
  Design design = SampleDesign();
  std::size_t points = 0;
  for (int i = 0; points + naca.contour.size() <= kMaxImportedPoints; ++i) {
    design.airfoils["perfil " + std::to_string(i)] = naca.contour;
    points += naca.contour.size();
  }
  EXPECT_TRUE(std::holds_alternative<DesignAnalysis>(AnalyseDesign(design)));
  design.airfoils["mais um"] = naca.contour;
  const auto result = AnalyseDesign(design);
  ASSERT_TRUE(std::holds_alternative<DesignError>(result));
  EXPECT_EQ(std::get<DesignError>(result).message,
            "os perfis importados têm " + std::to_string(points + naca.contour.size()) +
                " pontos ao todo; o máximo é 16000 (remova algum perfil que não é usado)");
}

Design Shaped(const char* root, const char* tip, double tip_twist) {
  Design design;
  design.planform = {250, {{500, 150, 150, Section{tip, tip_twist}}}, Section{root, 0}};
  design.static_margin = 8;
  return design;
}

DesignAnalysis Analysed(const Design& design) {
  auto result = AnalyseDesign(design);
  if (const auto* error = std::get_if<DesignError>(&result)) ADD_FAILURE() << error->message;
  return std::get<DesignAnalysis>(result);
}

// A flat, untwisted wing, also with the flat plate named, gives exactly the
// planform's lattice NP and slope; a symmetrical section without twist
// (NACA 0012) has no moment at zero lift and trims only at CL 0, so not with
// positive lift, with the CG ahead of the NP.
TEST(DesignTrim, FlatAndSymmetricalWings) {
  const Planform planform = Shaped("", "", 0).planform;
  const LatticeResult lattice = SolveVortexLattice(planform);
  for (const char* name : {"", "placa plana"}) {
    SCOPED_TRACE(name);
    const DesignAnalysis a = Analysed(Shaped(name, name, 0));
    EXPECT_EQ(a.lattice.np, lattice.np);
    EXPECT_EQ(a.lattice.cl_alpha, lattice.cl_alpha);
    EXPECT_EQ(a.pitch.cl0, 0);
    EXPECT_EQ(a.pitch.cm0, 0);
    EXPECT_EQ(a.sections.at(0).name, kFlatPlateName);
  }
  const DesignAnalysis a = Analysed(Shaped("NACA 0012", "NACA 0012", 0));
  EXPECT_EQ(a.sections.at(1).name, "NACA 0012");
  EXPECT_NEAR(a.pitch.cm_zero_lift, 0, 1e-12);
  EXPECT_NEAR(a.pitch.alpha0, 0, 1e-9);
  ASSERT_TRUE(a.trim.has_value());
  EXPECT_NEAR(a.trim->cl, 0, 1e-12);
  EXPECT_FALSE(a.trims);
  EXPECT_FALSE(a.trim_speed.has_value());
}

// The lattice is linear: the loads at zero incidence of a twisted flat wing
// and of an untwisted cambered one add up to those of the twisted cambered
// wing, and a rectangular wing of aspect ratio 50 with a NACA 2412 section
// has nearly the section's zero-lift angle, -2.08° by thin-airfoil theory.
TEST(DesignTrim, TwistAndCamberSuperposeAndTheTwoDimensionalLimit) {
  const DesignAnalysis twist = Analysed(Shaped("", "", -4));
  const DesignAnalysis camber = Analysed(Shaped("NACA 2412", "NACA 4412", 0));
  const DesignAnalysis both = Analysed(Shaped("NACA 2412", "NACA 4412", -4));
  EXPECT_NEAR(twist.pitch.cl0 + camber.pitch.cl0, both.pitch.cl0, 1e-12);
  EXPECT_NEAR(twist.pitch.cm0 + camber.pitch.cm0, both.pitch.cm0, 1e-12);
  EXPECT_NE(twist.pitch.cl0, 0);
  EXPECT_NE(camber.pitch.cl0, 0);

  Design slender;
  slender.planform = {100, {{2500, 100, 0, Section{"NACA 2412", 0}}}, Section{"NACA 2412", 0}};
  const DesignAnalysis a = Analysed(slender);
  EXPECT_NEAR(a.geometry.aspect_ratio, 50, 1e-9);
  EXPECT_NEAR(a.pitch.alpha0, -2.08, 0.02);
}

// An untwisted wing with one section throughout lifts nowhere at the
// section's zero-lift angle in two dimensions, so its zero-lift angle and
// Cm0 are nearly the section's whatever its sweep and taper, with an elevon
// too. A lattice that sampled the camber line's slope only at its
// few control points gave a 230-type reflexed line (steep nose, Cm0 0.001)
// a Cm0 of about -0.02 on this swept wing, which an elevon's hinge moved.
TEST(DesignTrim, AWingOfOneSectionHasNearlyItsZeroLiftAngleAndMoment) {
  for (const char* name : {"NACA 23112", "NACA 25112", "NACA 2412", "NACA 4415"}) {
    for (const bool elevon : {false, true}) {
      SCOPED_TRACE(std::string(name) + (elevon ? ", elevon" : ""));
      Design design = Shaped(name, name, 0);
      if (elevon) design.planform.panels[0].elevon_hinge = 0.8;
      const DesignAnalysis a = Analysed(design);
      const ThinAirfoilData section = a.sections.at(0).data;
      // Camber loads the chord's rear more than incidence does, which on
      // this swept wing of aspect ratio 4.8 adds some 5 % to the zero-lift
      // angle (as a lattice program finds on such wings).
      EXPECT_NEAR(a.pitch.alpha0, section.zero_lift_angle,
                  0.05 + 0.08 * std::fabs(section.zero_lift_angle));
      EXPECT_NEAR(a.pitch.cm_zero_lift, section.moment_quarter, 0.005);
    }
  }
}

// Washout raises the trim lift of a swept wing; with elevons, each row of
// the trim table solves the linear pitch with its deflection (CL from the
// derivatives, no moment about the CG), trailing edge up trims at more lift,
// and the speed follows the lift where it is positive.
TEST(DesignTrim, WashoutAndTheElevonTable) {
  double previous = -1;
  for (const double washout : {0.0, 2.0, 4.0}) {
    const DesignAnalysis a = Analysed(Shaped("NACA 25112", "NACA 25112", -washout));
    ASSERT_TRUE(a.trim.has_value());
    EXPECT_GT(a.trim->cl, previous) << washout;
    previous = a.trim->cl;
  }

  Design design = Shaped("NACA 25112", "NACA 0010", -4);
  design.planform.panels[0].elevon_hinge = 0.75;
  design.flight_weight = 600;
  const DesignAnalysis a = Analysed(design);
  const PitchCoefficients& p = a.pitch;
  ASSERT_EQ(p.cl_delta.size(), 1u);
  EXPECT_GT(p.cl_delta[0], 0);
  EXPECT_LT(p.cm_delta[0], 0);  // trailing edge down pitches the nose down
  ASSERT_EQ(a.trim_table.size(), 11u);
  const double radian = std::numbers::pi / 180;
  for (std::size_t i = 0; i < a.trim_table.size(); ++i) {
    const TrimRow& row = a.trim_table[i];
    SCOPED_TRACE(row.deflection);
    EXPECT_EQ(row.deflection, -10 + 2 * static_cast<int>(i));
    ASSERT_TRUE(row.trim.has_value());
    const double alpha = row.trim->alpha * radian;
    EXPECT_NEAR(row.trim->cl, p.cl0 + p.cl_alpha * alpha + p.cl_delta[0] * row.deflection, 1e-9);
    EXPECT_NEAR(p.cm0 + p.cm_alpha * alpha + p.cm_delta[0] * row.deflection, 0, 1e-9);
    if (i > 0) {
      EXPECT_LT(row.trim->cl, a.trim_table[i - 1].trim->cl);
    }
    EXPECT_EQ(row.speed.has_value(), row.trim->cl > 0);
    if (row.speed) {
      const double area = a.geometry.area / 1e6;  // m^2
      EXPECT_NEAR(*row.speed, std::sqrt(2 * 0.6 * 9.80665 / (1.225 * area * row.trim->cl)), 1e-9);
    }
  }
  // The neutral row is the trim.
  EXPECT_EQ(a.trim_table[5].trim->cl, a.trim->cl);
  EXPECT_NEAR(*a.wing_loading, 600 / (a.geometry.area / 1e4), 1e-12);
}

}  // namespace
}  // namespace quellar
