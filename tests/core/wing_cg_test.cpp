#include "quellar/wing_cg.h"

#include <gtest/gtest.h>

#include <string>

#include "quellar/errors.h"
#include "quellar/number_format.h"

namespace quellar {
namespace {

// Results are compared as a user with a comma separator reads them.
class WingCgTest : public ::testing::Test {
 protected:
  void SetUp() override { SetLocaleDecimalSeparator(','); }
  void TearDown() override { SetLocaleDecimalSeparator('.'); }
};

struct ResultCase {
  const char* root;
  const char* tip;
  const char* sweep;
  const char* normal;
  const char* forward;
};

TEST_F(WingCgTest, ResultsDigitForDigit) {
  const ResultCase cases[] = {
      {"300", "200", "500", "296,666666666667", "267"},
      {"250", "250", "0", "62,5", "56,25"},
      {"280", "180", "330", "211,449275362319", "190,304347826087"},
      {"300", "150", "-100", "13,8888888888889", "12,5"},
      {"1", "1", "1", "0,75", "0,675"},
      {"200", "200", "400", "250", "225"},
      {"185", "190", "30", "61,9444444444445", "55,75"},
      // A normal CG ahead of the root: the forward one lies further ahead.
      {"300", "150", "-400", "-119,444444444444", "-131,388888888889"},
      {"-300", "-200", "-500", "-296,666666666667", "-326,333333333333"},
      // Chords whose squares leave 32 bits.
      {"50000", "50000", "100", "12550", "11295"},
      {"2147483647", "0", "0", "357913941,166667", "322122547,05"},
      {"-1073741823", "1073741824", "2147483647", "9,60767920684663E17", "8,64691128616197E17"},
      {"-1", "-2147483647", "1", "-357913940,5", "-393705334,55"},
      // a + b = -2^32 and Nq = 3 * 2^62, the largest: q = -2^29, s = 1/2.
      {"-2147483648", "-2147483648", "2147483647", "536870911,5", "483183820,35"},
      {"-2147483648", "0", "0", "-357913941,333333", "-393705335,466667"},
      {"$FA", "  250", "+0", "62,5", "56,25"},
  };
  for (const ResultCase& c : cases) {
    const CgOutputs out = ComputeWingCG(c.root, c.tip, c.sweep);
    EXPECT_EQ(out.normal_text, c.normal) << c.root << " " << c.tip << " " << c.sweep;
    EXPECT_EQ(out.forward_text, c.forward) << c.root << " " << c.tip << " " << c.sweep;
  }
}

TEST_F(WingCgTest, ForwardFactorIsHeldAtExtendedPrecision) {
  // 0.9 * 296.66666666666669 at a 64-bit significand lies just above 267.
  const CgOutputs out = ComputeWingCGValues({300, 200, 500});
  EXPECT_EQ(out.normal, 296.66666666666669);
  EXPECT_EQ(out.forward, Multiply(kForwardFactor, Extended::FromDouble(out.normal)));
  // Just above 267 (267 is 0x8580000000000000 * 2^(0x4007 - 16383 - 63)).
  EXPECT_EQ(out.forward.sign_exponent, 0x4007);
  EXPECT_GT(out.forward.significand, 0x8580000000000000u);
  EXPECT_LT(out.forward.significand, 0x8580000000001000u);
}

TEST_F(WingCgTest, StraightWingOfEqualChordsHasItsCgAtAQuarter) {
  for (std::int32_t chord : {4, 100, 26756, 2147483647}) {
    const CgOutputs out = ComputeWingCGValues({chord, chord, 0});
    EXPECT_EQ(out.normal, chord / 4.0) << chord;
  }
}

TEST_F(WingCgTest, ReusedOutputsAreReplacedWholeOrKeptOnError) {
  CgOutputs out;
  ComputeWingCG("300", "200", "500", &out);
  EXPECT_THROW(ComputeWingCG("100", "-100", "1", &out), EZeroDivide);
  EXPECT_THROW(ComputeWingCG("1", "1", "x", &out), EConvertError);
  EXPECT_EQ(out.normal_text, "296,666666666667");
  EXPECT_EQ(out.forward_text, "267");
  ComputeWingCG("1", "1", "1", &out);
  EXPECT_EQ(out.normal, 0.75);
  EXPECT_EQ(out.normal_text, "0,75");
  EXPECT_EQ(out.forward_text, "0,675");
}

template <typename Kind>
void ExpectError(const char* root, const char* tip, const char* sweep, const std::string& message,
                 const char* class_name) {
  try {
    ComputeWingCG(root, tip, sweep);
    ADD_FAILURE() << root << " " << tip << " " << sweep << " gave a result";
  } catch (const Kind& e) {
    EXPECT_EQ(e.Message(), message) << root << " " << tip << " " << sweep;
    EXPECT_STREQ(e.ClassName(), class_name);
  }
}

TEST_F(WingCgTest, DivisorZeroErrors) {
  ExpectError<EInvalidOp>("0", "0", "1", "Invalid floating point operation", "EInvalidOp");
  ExpectError<EInvalidOp>("0", "-0", "-77", "Invalid floating point operation", "EInvalidOp");
  ExpectError<EZeroDivide>("100", "-100", "1", "Floating point division by zero", "EZeroDivide");
  ExpectError<EZeroDivide>("-2147483647", "$7FFFFFFF", "0", "Floating point division by zero",
                           "EZeroDivide");
  ExpectError<EZeroDivide>("65536", "-65536", "0", "Floating point division by zero",
                           "EZeroDivide");
}

TEST_F(WingCgTest, TheFirstInvalidTextInParseOrderIsReported) {
  const std::string suffix = "' is not a valid integer value";
  ExpectError<EConvertError>("abc", "xyz", "1", "'abc" + suffix, "EConvertError");
  ExpectError<EConvertError>("12", "1,5", "x", "'1,5" + suffix, "EConvertError");
  ExpectError<EConvertError>("12", "15", "250 ", "'250 " + suffix, "EConvertError");
  // All three are parsed before any division.
  ExpectError<EConvertError>("100", "-100", "-", "'-" + suffix, "EConvertError");
  ExpectError<EConvertError>("", "", "", "'" + suffix, "EConvertError");
}

}  // namespace
}  // namespace quellar
