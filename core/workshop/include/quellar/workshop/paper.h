// The paper a template goes on by default: Letter where the territory's
// customary paper is Letter, A4 everywhere else. The desktop asks the C
// library's LC_PAPER first where the locale is installed; the web page has
// only the browser's language and asks this alone.
#pragma once

#include <string>
#include <string_view>

namespace quellar {

enum class Paper { kA4, kLetter };

// Its size in millimetres, portrait.
struct PaperSize {
  double width = 0;
  double height = 0;
};
PaperSize SizeOfPaper(Paper paper);

// The territory of a POSIX locale name ("pt_BR.UTF-8", "en_US@euro") or a
// BCP 47 language tag ("en-US", "es-419", "zh-Hant-TW"), in capitals: its
// first subtag of two letters after the language; "" when it names none.
std::string TerritoryOfLocale(std::string_view name);

// Letter for the territories whose customary paper is Letter (those of the C
// library's locales with Letter paper: US, CA, MX, PH, CL, CO, VE, CR, GT,
// PA, SV, DO, NI, PR, BZ, HN), A4 for every other, an empty or unknown one.
Paper PaperOfTerritory(std::string_view territory);

}  // namespace quellar
