// Decimal texts as the designer shows and reads them.
#include "quellar/numbers/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quellar {
namespace {

TEST(DecimalText, FormatsRoundedWithTheSeparator) {
  struct Case {
    double x;
    int decimals;
    char separator;
    const char* fixed;
    const char* trimmed;
  };
  const Case cases[] = {
      {187.5, 1, ',', "187,5", "187,5"},
      {200.0, 1, '.', "200.0", "200"},
      {-0.04, 1, '.', "0.0", "0"},  // rounds to zero: no sign
      {-0.06, 1, ',', "-0,1", "-0,1"},
      {0.125, 2, '.', "0.12", "0.12"},  // the exact tie rounds to even
      {0.375, 2, '.', "0.38", "0.38"},
      {2.675, 2, '.', "2.67", "2.67"},  // 2.67499999... in binary
      {1e15 + 0.5, 1, '.', "1000000000000000.5", "1000000000000000.5"},
      {11.811023622047244, 3, '.', "11.811", "11.811"},
      {5.0, 0, ',', "5", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixed);
    EXPECT_EQ(FormatFixed(c.x, c.decimals, {c.separator}), c.fixed);
    EXPECT_EQ(FormatTrimmed(c.x, c.decimals, {c.separator}), c.trimmed);
  }
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 1, {}), "?");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 1, {}), "?");
}

TEST(DecimalText, ReadsWhatATypistWrites) {
  struct Case {
    const char* text;
    char separator;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"187,5", ',', 187.5}, {"187.5", ',', 187.5}, {"187,", ',', 187.0}, {" -12.25 ", '.', -12.25},
      {"+3", '.', 3.0},      {",5", ',', 0.5},      {"0.1", '.', 0.1},    {"", '.', {}},
      {"-", '.', {}},        {"1.2.3", '.', {}},    {"1,5", '.', {}},     {"abc", '.', {}},
      {"1e5", '.', {}},      {"1 000", '.', {}},    {"--1", '.', {}},     {"1-", '.', {}},
      {".", '.', {}},        {"1e999", '.', {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseDecimal(c.text, {c.separator}), c.value);
  }
  // Beyond the double range.
  EXPECT_EQ(ParseDecimal(std::string(400, '9'), {}), std::nullopt);
}

// Every value shown at a box's decimals reads back as the same rounded
// value: what the designer writes, it reads.
TEST(DecimalText, WhatIsWrittenReadsBack) {
  for (double x = -2000; x <= 2000; x += 0.37) {
    for (int decimals : {1, 2, 3}) {
      for (char separator : {'.', ','}) {
        const std::string text = FormatTrimmed(x, decimals, {separator});
        const auto read = ParseDecimal(text, {separator});
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_LE(std::fabs(*read - x), 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9)) << text;
        EXPECT_EQ(FormatTrimmed(*read, decimals, {separator}), text);
      }
    }
  }
}

}  // namespace
}  // namespace quellar
