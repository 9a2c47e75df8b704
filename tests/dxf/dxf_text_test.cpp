// Labels in a DXF 2000 file: ASCII kept, everything else escaped.
#include <gtest/gtest.h>

#include <string>

#include "quellar/dxf/dxf_text.h"

namespace quellar::testing {
namespace {

TEST(DxfText, EscapesEveryNonAsciiCharacter) {
  struct Case {
    std::string utf8;
    std::string dxf;
  };
  const Case cases[] = {
      {"NACA 2412: raiz", "NACA 2412: raiz"},
      {"Perfil \xC3\xA7", "Perfil \\U+00E7"},  // two bytes
      {"\xE2\x82\xAC"
       "5",
       "\\U+20AC5"},                                 // three
      {"\xF0\x9F\x98\x80", "\\U+1F600"},             // four
      {"a\xC3", "a\\U+FFFD"},                        // cut short
      {"\xC0\x80", "\\U+FFFD\\U+FFFD"},              // over-long
      {"\xED\xA0\x80", "\\U+FFFD\\U+FFFD\\U+FFFD"},  // a surrogate
      {"\xE2\x82x", "\\U+FFFD\\U+FFFDx"},            // a bad continuation
  };
  for (const Case& c : cases) EXPECT_EQ(DxfText(c.utf8), c.dxf) << c.utf8;
}

}  // namespace
}  // namespace quellar::testing
