// The turbulent integral boundary layer (lag-entrainment) on a flat plate
// against the classical correlations, and its shear stress's lag.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "quellar/wing/turbulent_closure.h"
#include "quellar/wing/turbulent_march.h"

namespace quellar {
namespace {

constexpr double kReynolds = 1e7;

// A flat plate turbulent from 0.01 chord, started there from the 1/5-power
// law's momentum thickness and the given shear stress.
TurbulentMarch FlatPlate(double shear_fraction) {
  std::vector<double> xi, ue;
  for (int k = 1; k <= 1000; ++k) {
    xi.push_back(0.01 + k * 0.99 / 1000);
    ue.push_back(1);
  }
  const double theta = 0.01 * 0.037 * std::pow(kReynolds * 0.01, -0.2);
  const TurbulentStation start{{0.01, 1, theta, 1.4, 0},
                               shear_fraction * EquilibriumShear(1.4, kReynolds * theta)};
  auto marched = MarchTurbulent(start, xi, ue, kReynolds);
  EXPECT_TRUE(std::holds_alternative<TurbulentMarch>(marched));
  return std::get<TurbulentMarch>(marched);
}

const TurbulentStation& At(const TurbulentMarch& march, double x) {
  for (const TurbulentStation& s : march.stations) {
    if (std::abs(s.xi - x) < 5e-4) return s;
  }
  ADD_FAILURE() << "no station at " << x;
  return march.stations.back();
}

// Skin friction against White's cf = 0.455 / ln^2(0.06 Re_x), the momentum
// thickness against Prandtl's theta / x = 0.037 Re_x^-0.2 (White, Viscous
// Fluid Flow, 3rd ed., 6-78 and 6-70), H as measured on plates (1.3-1.4).
// The correlations themselves differ by some 5 % (Schultz-Grunow's cf is
// 6 % below White's at Re_x 1e7), hence 7 and 8 %.
TEST(TurbulentBoundaryLayer, FlatPlateFollowsTheClassicalCorrelations) {
  const TurbulentMarch march = FlatPlate(1.0);
  ASSERT_FALSE(march.separated);
  for (double x : {0.1, 0.5, 1.0}) {
    SCOPED_TRACE(x);
    const TurbulentStation& s = At(march, x);
    const double re_x = kReynolds * x;
    const double white = 0.455 / std::pow(std::log(0.06 * re_x), 2);
    EXPECT_NEAR(s.cf, white, 0.07 * white);
    const double prandtl = 0.037 * std::pow(re_x, -0.2);
    EXPECT_NEAR(s.theta / x, prandtl, 0.08 * prandtl);
    EXPECT_GT(s.h, 1.28);
    EXPECT_LT(s.h, 1.42);
  }
}

// A shear stress started at a third of its equilibrium rises towards it and
// within some tens of thicknesses is where a settled one is; the plate's
// drag then hardly remembers it.
TEST(TurbulentBoundaryLayer, ShearStressLagsTowardsItsEquilibrium) {
  const TurbulentMarch lagging = FlatPlate(1.0 / 3), settled = FlatPlate(1.0);
  const TurbulentStation& early = At(lagging, 0.012);
  EXPECT_LT(early.c_tau, 0.6 * EquilibriumShear(early.h, kReynolds * early.theta));
  const TurbulentStation& late = At(lagging, 0.5);
  EXPECT_NEAR(late.c_tau, At(settled, 0.5).c_tau, 0.01 * late.c_tau);
  EXPECT_NEAR(At(lagging, 1.0).theta, At(settled, 1.0).theta, 0.03 * At(settled, 1.0).theta);
}

TEST(TurbulentBoundaryLayer, InvalidStartsAreRefused) {
  const std::vector<double> xi{0.2, 0.3}, ue{1, 1};
  for (const TurbulentStation& start : {TurbulentStation{{0.1, 1, 0, 1.4, 0}, 0.001},
                                        TurbulentStation{{0.1, 1, 1e-4, 3.5, 0}, 0.001},
                                        TurbulentStation{{0.1, 1, 1e-4, 1.4, 0}, 0},
                                        TurbulentStation{{0.25, 1, 1e-4, 1.4, 0}, 0.001}}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(MarchTurbulent(start, xi, ue, 1e6)));
  }
}

}  // namespace
}  // namespace quellar
