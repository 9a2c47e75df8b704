// The separator from real locales. pt_BR.UTF-8 and ps_AF.UTF-8 must be
// generated on the machine (scripts/test does so); a missing locale fails
// the test rather than passing for the wrong reason.
#include <langinfo.h>
#include <locale.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "quellar/number_format.h"

namespace quellar {
namespace {

constexpr const char* kComma = "pt_BR.UTF-8";
// Its radix is U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8.
constexpr const char* kTwoByte = "ps_AF.UTF-8";

// The radix string of a locale as the C library reports it, or "" when the
// locale is not installed.
std::string RadixOf(const char* name) {
  const locale_t loc = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return "";
  std::string radix = nl_langinfo_l(RADIXCHAR, loc);
  freelocale(loc);
  return radix;
}

class LocaleSeparatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RadixOf(kComma), ",") << kComma << " is not generated";
    ASSERT_EQ(RadixOf(kTwoByte), "\xD9\xAB") << kTwoByte << " is not generated";
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(variable);
  }
  void TearDown() override {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(variable);
    SetLocaleDecimalSeparator('.');
  }
  static void Set(const char* variable, const char* value) { setenv(variable, value, 1); }
};

TEST_F(LocaleSeparatorTest, OneByteOrElseAPeriod) {
  EXPECT_EQ(DecimalSeparatorOfLocale(kComma), ',');
  EXPECT_EQ(DecimalSeparatorOfLocale("C"), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale("POSIX"), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale(kTwoByte), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale("xx_NOWHERE.UTF-8"), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale(nullptr), '.');
}

TEST_F(LocaleSeparatorTest, EnvironmentNamesTheLocaleInOrder) {
  struct Case {
    const char* lc_all;
    const char* lc_numeric;
    const char* lang;
    char separator;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, '.'},
      {nullptr, nullptr, kComma, ','},
      {nullptr, kComma, "C", ','},
      {"C", kComma, kComma, '.'},
      {kComma, "C", "C", ','},
      {"", "", kComma, ','},  // empty counts as unset
      {"", kComma, "", ','},
      {kTwoByte, nullptr, nullptr, '.'},
      {"xx_NOWHERE.UTF-8", kComma, nullptr, '.'},  // the first nonempty one decides
  };
  for (const Case& c : cases) {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(variable);
    if (c.lc_all != nullptr) Set("LC_ALL", c.lc_all);
    if (c.lc_numeric != nullptr) Set("LC_NUMERIC", c.lc_numeric);
    if (c.lang != nullptr) Set("LANG", c.lang);
    SetLocaleDecimalSeparator('?');
    RefreshNumberFormat();
    EXPECT_EQ(LocaleDecimalSeparator(), c.separator)
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_numeric ? c.lc_numeric : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST_F(LocaleSeparatorTest, LaterTextsFollowARefreshAndTheGlobalLocaleStays) {
  const std::string global_before = setlocale(LC_ALL, nullptr);
  Set("LANG", kComma);
  RefreshNumberFormat();
  EXPECT_EQ(FormatGeneral15(Extended::FromDouble(0.5)), "0,5");
  EXPECT_EQ(FormatGeneral15(Extended::FromDouble(296.66666666666669)), "296,666666666667");
  Set("LANG", "C");
  RefreshNumberFormat();
  EXPECT_EQ(FormatGeneral15(Extended::FromDouble(0.5)), "0.5");
  Set("LANG", kTwoByte);
  RefreshNumberFormat();
  EXPECT_EQ(FormatGeneral15(Extended::FromDouble(0.5)), "0.5");
  EXPECT_EQ(setlocale(LC_ALL, nullptr), global_before);
  EXPECT_STREQ(localeconv()->decimal_point, ".");
}

}  // namespace
}  // namespace quellar
