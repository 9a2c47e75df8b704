// The paper of a locale name or a browser's language.
#include "quellar/workshop/paper.h"

#include <gtest/gtest.h>

#include <string>

namespace quellar {
namespace {

TEST(Paper, ByTheTerritoryOfALocaleOrALanguageTag) {
  const struct {
    const char* name;
    const char* territory;
    Paper paper;
  } cases[] = {
      {"pt_BR.UTF-8", "BR", Paper::kA4},
      {"en_US.UTF-8", "US", Paper::kLetter},
      {"es_CR@euro", "CR", Paper::kLetter},
      {"es-HN", "HN", Paper::kLetter},
      {"en-us", "US", Paper::kLetter},
      {"es-419", "", Paper::kA4},
      {"zh-Hant-TW", "TW", Paper::kA4},
      {"sr_RS@latin", "RS", Paper::kA4},
      {"en_PH", "PH", Paper::kLetter},
      {"fr_CA.UTF-8", "CA", Paper::kLetter},
      {"en", "", Paper::kA4},
      {"C.UTF-8", "", Paper::kA4},
      {"", "", Paper::kA4},
      {"es_PR", "PR", Paper::kLetter},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TerritoryOfLocale(c.name), c.territory) << c.name;
    EXPECT_EQ(PaperOfTerritory(TerritoryOfLocale(c.name)), c.paper) << c.name;
  }
  EXPECT_DOUBLE_EQ(SizeOfPaper(Paper::kLetter).width, 215.9);
  EXPECT_DOUBLE_EQ(SizeOfPaper(Paper::kA4).height, 297);
}

}  // namespace
}  // namespace quellar
