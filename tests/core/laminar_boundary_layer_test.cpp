// The laminar integral boundary layer against exact similarity solutions
// and Howarth's decelerated flow, and its eN transition on a flat plate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "quellar/wing/laminar_march.h"

namespace quellar {
namespace {

// The closure's similar profiles against the exact Falkner-Skan solutions
// (Schlichting, Boundary-Layer Theory): Blasius' flat plate, H 2.591 and
// theta sqrt(Re_x) / x = 0.664; Hiemenz' stagnation point, H 2.216 and
// theta = 0.2923 sqrt(nu / a), so theta^2 a / nu = 0.0854. The fits are
// published to within about 1 % of these.
TEST(LaminarBoundaryLayer, SimilarProfilesAreTheFalknerSkanSolutions) {
  const SimilarLaminarProfile blasius = SimilarLaminar(0);
  EXPECT_NEAR(blasius.h, 2.591, 0.01);
  EXPECT_NEAR(std::sqrt(blasius.b), 0.664, 0.002);  // B = Re_x (theta / x)^2 at m = 0
  const SimilarLaminarProfile hiemenz = SimilarLaminar(1);
  EXPECT_NEAR(hiemenz.h, 2.216, 0.03);
  EXPECT_NEAR(hiemenz.b, 0.0854, 0.0015);
}

std::vector<double> Stations(double from, double to, int intervals) {
  std::vector<double> xi;
  for (int k = 0; k <= intervals; ++k) xi.push_back(from + (to - from) * k / intervals);
  return xi;
}

LaminarMarch March(const std::vector<double>& xi, const std::vector<double>& ue, double re,
                   double ncrit) {
  auto marched = MarchLaminar(xi, ue, re, ncrit);
  EXPECT_TRUE(std::holds_alternative<LaminarMarch>(marched));
  return std::get<LaminarMarch>(marched);
}

TEST(LaminarBoundaryLayer, FlatPlateGrowsAsBlasiusAndTransitionsWhereTheEnvelopeSays) {
  const std::vector<double> xi = Stations(0.001, 1, 400);
  const std::vector<double> ue(xi.size(), 1.0);
  const LaminarMarch laminar = March(xi, ue, 1e5, 9);
  ASSERT_EQ(laminar.end, LaminarEnd::kEnd);
  const LaminarStation& last = laminar.stations.back();
  EXPECT_NEAR(last.theta * std::sqrt(1e5), 0.664, 0.004);
  EXPECT_NEAR(last.cf * std::sqrt(1e5), 0.664, 0.004);
  EXPECT_NEAR(last.h, 2.591, 0.01);
  EXPECT_EQ(last.n, 0);  // Re_theta 210 there, below the onset

  // At Blasius' H the envelope (Drela & Giles 1987) starts growing at
  // Re_theta 244 by dn / dRe_theta = 0.0104, so n = 9 at Re_theta 1110,
  // Re_x = (1110 / 0.664)^2 = 2.8e6 (worked by hand from the published
  // fits); Ncrit 4 at Re_theta 629, Re_x 9.0e5.
  for (const auto& [ncrit, re_x] : {std::pair{9.0, 2.8e6}, std::pair{4.0, 9.0e5}}) {
    const LaminarMarch transitional = March(xi, ue, 1e7, ncrit);
    ASSERT_EQ(transitional.end, LaminarEnd::kTransition);
    EXPECT_NEAR(transitional.end_xi * 1e7, re_x, 0.05 * re_x) << "Ncrit " << ncrit;
  }
}

// Howarth's linearly decelerated flow ue = 1 - x / 8 separates at x = 0.959
// (Howarth 1938, exact); the direct march stops just before it.
TEST(LaminarBoundaryLayer, DeceleratedFlowSeparatesWhereHowarthFoundIt) {
  const std::vector<double> xi = Stations(0.001, 1.2, 600);
  std::vector<double> ue;
  for (double x : xi) ue.push_back(1 - x / 8);
  const LaminarMarch march = March(xi, ue, 1e5, 100);
  ASSERT_EQ(march.end, LaminarEnd::kSeparation);
  EXPECT_NEAR(march.end_xi, 0.959, 0.03);
}

TEST(LaminarBoundaryLayer, StationsThatDoNotAdvanceOrCarryNoSpeedAreRefused) {
  const std::vector<std::pair<std::vector<double>, std::vector<double>>> bad = {
      {{0.1}, {1}},                  // one station
      {{0.1, 0.2}, {1}},             // fewer speeds
      {{0.1, 0.1, 0.2}, {1, 1, 1}},  // not advancing
      {{0.0, 0.1}, {1, 1}},          // at the stagnation point itself
      {{0.1, 0.2}, {1, 0}},          // no speed
  };
  for (const auto& [xi, ue] : bad) {
    EXPECT_TRUE(std::holds_alternative<std::string>(MarchLaminar(xi, ue, 1e5, 9)));
  }
  EXPECT_TRUE(std::holds_alternative<std::string>(MarchLaminar({0.1, 0.2}, {1, 1}, 0, 9)));
}

}  // namespace
}  // namespace quellar
