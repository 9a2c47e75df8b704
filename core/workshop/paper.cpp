#include "quellar/workshop/paper.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quellar {

PaperSize SizeOfPaper(Paper paper) {
  if (paper == Paper::kLetter) return {215.9, 279.4};
  return {210, 297};
}

std::string TerritoryOfLocale(std::string_view name) {
  // language[_territory][.codeset][@modifier], or language-subtag-subtag...
  name = name.substr(0, name.find_first_of(".@"));
  std::size_t from = name.find_first_of("_-");
  while (from != std::string_view::npos) {
    const std::size_t to = name.find_first_of("_-", from + 1);
    const std::string_view subtag = name.substr(
        from + 1, to == std::string_view::npos ? std::string_view::npos : to - from - 1);
    if (subtag.size() == 2 && std::all_of(subtag.begin(), subtag.end(), [](char c) {
          return std::isalpha(static_cast<unsigned char>(c)) != 0;
        })) {
      std::string territory(subtag);
      for (char& c : territory) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return territory;
    }
    from = to;
  }
  return {};
}

Paper PaperOfTerritory(std::string_view territory) {
  static constexpr std::array<std::string_view, 16> kLetter = {"US", "CA", "MX", "PH", "CL", "CO",
                                                               "VE", "CR", "GT", "PA", "SV", "DO",
                                                               "NI", "PR", "BZ", "HN"};
  std::string upper(territory);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::find(kLetter.begin(), kLetter.end(), upper) != kLetter.end() ? Paper::kLetter
                                                                           : Paper::kA4;
}

}  // namespace quellar
