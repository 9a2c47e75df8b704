// Panknin's twist formula: the published sample wing, the weights K1 and K2,
// and the inputs it does not apply to.
#include "quellar/wing/panknin.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>

namespace quellar {
namespace {

// The sample wing published with the formula (Panknin's talk "Flying
// Rainbows", 1989, as worked by its American hosts): span 120 in, chords 13
// and 11 in, quarter-chord sweep 17°, root E 222 (alpha0 -3.65°, Cm0
// -0.097), tip E 230 (alpha0 +1.73°, Cm0 +0.053), CL 0.6, stability 0.05.
PankninInputs SampleWing() {
  PankninInputs in;
  in.aspect_ratio = 120.0 * 120.0 / ((13.0 + 11.0) / 2 * 120.0);  // 10, as published
  in.root_chord = 13;
  in.tip_chord = 11;
  in.sweep = 17;
  in.root_zero_lift = -3.65;
  in.root_moment = -0.097;
  in.tip_zero_lift = 1.73;
  in.tip_moment = 0.053;
  in.static_margin = 5;
  in.lift_coefficient = 0.6;
  return in;
}

PankninTwist Twist(const PankninInputs& in) {
  const auto result = ComputePankninTwist(in);
  const auto* error = std::get_if<PankninError>(&result);
  EXPECT_EQ(error, nullptr) << error->message;
  return error ? PankninTwist{} : std::get<PankninTwist>(result);
}

TEST(Panknin, PublishedSampleWing) {
  const PankninTwist twist = Twist(SampleWing());
  // Published: K1 0.52 and K2 0.48, to two figures, K1 cut rather than
  // rounded. Taper 11/13 in K1's formula gives exactly 914/1732 = 457/866.
  EXPECT_NEAR(twist.k1, 457.0 / 866.0, 1e-12);
  EXPECT_NEAR(twist.k2, 409.0 / 866.0, 1e-12);
  EXPECT_EQ(static_cast<int>(twist.k1 * 100), 52);
  // Published: a total of -8.6° and roughly 3.2° of washout. Those figures
  // were worked with K1 cut to 0.52; the full K1 puts 0.0077 more weight on
  // the root's nose-down moment, which asks for 0.18° more: -8.77° and 3.39°
  // (the zero-lift angles account for 8.77 - 5.38).
  EXPECT_NEAR(twist.total_twist, -8.77, 0.005);
  EXPECT_NEAR(twist.washout, 3.39, 0.005);
  EXPECT_NEAR(twist.total_twist, -8.6, 0.2);
  EXPECT_NEAR(twist.washout, 3.2, 0.2);
}

TEST(Panknin, WeightsFollowTheTaper) {
  // K1 = (3 + 2 l + l^2) / (4 (1 + l + l^2)) for l = tip / root, by hand.
  const struct {
    double root, tip, k1;
  } cases[] = {
      {200, 200, 0.5},        // a constant chord weighs both airfoils alike
      {200, 100, 17.0 / 28},  // l = 1/2
      {400, 100, 19.0 / 28},  // l = 1/4: a small tip, the root dominates
      {100, 200, 11.0 / 28},  // a tip wider than the root
  };
  for (const auto& c : cases) {
    PankninInputs in = SampleWing();
    in.root_chord = c.root;
    in.tip_chord = c.tip;
    const PankninTwist twist = Twist(in);
    EXPECT_NEAR(twist.k1, c.k1, 1e-12) << c.root << " / " << c.tip;
    EXPECT_NEAR(twist.k1 + twist.k2, 1, 1e-15);
  }
}

TEST(Panknin, ChordUnitsAndSharedAirfoil) {
  // Only the taper counts: the sample in millimetres gives the same twist.
  PankninInputs metric = SampleWing();
  metric.root_chord = 13 * 25.4;
  metric.tip_chord = 11 * 25.4;
  EXPECT_NEAR(Twist(metric).total_twist, Twist(SampleWing()).total_twist, 1e-12);

  // One airfoil at root and tip: the chords twist as the zero-lift lines do,
  // and a nose-down Cm0 plus a positive margin asks for washout.
  PankninInputs same = SampleWing();
  same.tip_zero_lift = same.root_zero_lift;
  same.tip_moment = same.root_moment;
  const PankninTwist twist = Twist(same);
  EXPECT_DOUBLE_EQ(twist.washout, -twist.total_twist);
  EXPECT_GT(twist.washout, 0);
}

TEST(Panknin, InputsTheFormulaDoesNotApplyTo) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    double PankninInputs::*member;
    double value;
    PankninField field;
    const char* message_part;
  } cases[] = {
      {"straight wing", &PankninInputs::sweep, 0, PankninField::kSweep, "maior que 0°"},
      {"forward sweep", &PankninInputs::sweep, -15, PankninField::kSweep, "maior que 0°"},
      {"sweep of 90°", &PankninInputs::sweep, 90, PankninField::kSweep, "menor que 90°"},
      {"sweep NaN", &PankninInputs::sweep, kNaN, PankninField::kSweep, "finito"},
      {"CL 0", &PankninInputs::lift_coefficient, 0, PankninField::kLiftCoefficient, "maior que 0"},
      {"CL negative", &PankninInputs::lift_coefficient, -0.2, PankninField::kLiftCoefficient,
       "maior que 0"},
      {"CL infinite", &PankninInputs::lift_coefficient, kInf, PankninField::kLiftCoefficient,
       "finito"},
      {"aspect ratio 0", &PankninInputs::aspect_ratio, 0, PankninField::kAspectRatio,
       "alongamento"},
      {"root chord NaN", &PankninInputs::root_chord, kNaN, PankninField::kRootChord, "raiz"},
      {"tip chord negative", &PankninInputs::tip_chord, -11, PankninField::kTipChord, "ponta"},
      {"root alpha0 NaN", &PankninInputs::root_zero_lift, kNaN, PankninField::kRootZeroLift,
       "raiz"},
      {"root Cm0 infinite", &PankninInputs::root_moment, -kInf, PankninField::kRootMoment, "Cm0"},
      {"tip alpha0 infinite", &PankninInputs::tip_zero_lift, kInf, PankninField::kTipZeroLift,
       "ponta"},
      {"tip Cm0 NaN", &PankninInputs::tip_moment, kNaN, PankninField::kTipMoment, "Cm0"},
      {"margin NaN", &PankninInputs::static_margin, kNaN, PankninField::kStaticMargin, "margem"},
      // Each value in range, but A^1.43 underflows to 0: no finite twist.
      {"aspect ratio 1e-300", &PankninInputs::aspect_ratio, 1e-300, PankninField::kNone, "finita"},
  };
  for (const auto& c : cases) {
    PankninInputs in = SampleWing();
    in.*c.member = c.value;
    const auto result = ComputePankninTwist(in);
    const auto* error = std::get_if<PankninError>(&result);
    ASSERT_NE(error, nullptr) << c.what;
    EXPECT_EQ(error->field, c.field) << c.what;
    EXPECT_NE(error->message.find(c.message_part), std::string::npos)
        << c.what << ": " << error->message;
  }
}

}  // namespace
}  // namespace quellar
