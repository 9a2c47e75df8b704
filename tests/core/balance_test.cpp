// Balancing on two supports: the measured CG, its margin and how to reach
// the target, including the cases that cannot work.
#include "quellar/wing/balance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quellar {
namespace {

// A wing with its NP at 100 mm and a MAC of 200 mm, balanced for 10 %: the
// target CG is at 80 mm.
constexpr double kNp = 100, kMac = 200, kTarget = 80;

struct BalanceCase {
  const char* what;
  BalanceReadings readings;
  BalanceVerdict verdict;
  double measured_cg;
  double static_margin;
  double ballast;
  std::optional<double> battery_shift;
};

TEST(Balance, TableOfWeighings) {
  const BalanceCase cases[] = {
      // (400 * 40 + 200 * 220) / 600 = 100: tail-heavy by 20 mm. Ballast m
      // at -60: (600 * 100 - 60 m) / (600 + m) = 80, m = 12000 / 140.
      {"nose ballast", {400, 40, 200, 220, -60, 0}, BalanceVerdict::kOk, 100, 0, 12000.0 / 140, {}},
      // A 150 g battery moved 80 mm forward shifts the CG by 150 * 80 / 600.
      {"battery forward",
       {400, 40, 200, 220, -60, 150},
       BalanceVerdict::kOk,
       100,
       0,
       12000.0 / 140,
       -80},
      // (500 * 40 + 100 * 220) / 600 = 70: nose-heavy; nose ballast only
      // makes it worse, tail ballast at 300 works: 6000 / 220.
      {"nose-heavy, nose ballast",
       {500, 40, 100, 220, -60, 0},
       BalanceVerdict::kBallastWrongSide,
       70,
       15,
       0,
       {}},
      {"nose-heavy, tail ballast",
       {500, 40, 100, 220, 300, 60},
       BalanceVerdict::kOk,
       70,
       15,
       6000.0 / 220,
       100},
      // Ballast between the CG and the target can never bring it there.
      {"ballast short of the target",
       {400, 40, 200, 220, 90, 0},
       BalanceVerdict::kBallastWrongSide,
       100,
       0,
       0,
       {}},
      {"ballast on the target",
       {400, 40, 200, 220, 80.03, 0},
       BalanceVerdict::kBallastAtTarget,
       100,
       0,
       0,
       {}},
      // (300 * 50 + 300 * 110.08) / 600 = 80.04: on the target already.
      {"at the target",
       {300, 50, 300, 110.08, -60, 100},
       BalanceVerdict::kAtTarget,
       80.04,
       9.98,
       0,
       0},
      {"one support on the CG",
       {0, 40, 300, 150, -60, 0},
       BalanceVerdict::kOk,
       150,
       -25,
       300 * 70.0 / 140,
       {}},
      {"nothing weighed", {0, 40, 0, 220, -60, 100}, BalanceVerdict::kNoWeight, 0, 0, 0, {}},
  };
  for (const BalanceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const BalanceResult r = ComputeBalance(c.readings, kNp, kMac, kTarget);
    EXPECT_EQ(r.verdict, c.verdict);
    EXPECT_DOUBLE_EQ(r.total_weight, c.readings.front_weight + c.readings.rear_weight);
    EXPECT_NEAR(r.measured_cg, c.measured_cg, 1e-12 * 100);
    EXPECT_NEAR(r.static_margin, c.static_margin, 1e-12 * 100);
    EXPECT_NEAR(r.ballast, c.ballast, 1e-12 * 100);
    ASSERT_EQ(r.battery_shift.has_value(), c.battery_shift.has_value());
    if (c.battery_shift) {
      EXPECT_NEAR(*r.battery_shift, *c.battery_shift, 1e-12 * 100);
    }
    if (r.verdict == BalanceVerdict::kOk) {
      // The ballast really brings the CG to the target.
      const double w = r.total_weight;
      EXPECT_NEAR((w * r.measured_cg + r.ballast * c.readings.ballast_position) / (w + r.ballast),
                  kTarget, 1e-9);
    }
  }
}

}  // namespace
}  // namespace quellar
