#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

#include "quellar/numbers/number_format.h"

namespace quellar {

char DecimalSeparatorOfLocale(const char* locale_name) noexcept {
  if (locale_name == nullptr) return '.';
  // A private locale object: the process's global locale stays as it is.
  const locale_t numeric = newlocale(LC_NUMERIC_MASK, locale_name, static_cast<locale_t>(0));
  if (numeric == static_cast<locale_t>(0)) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
  // One byte and its terminator: a longer separator does not fit.
  const char separator =
      (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') ? radix[0] : '.';
  freelocale(numeric);
  return separator;
}

NumberFormat NumberFormatOfLocaleVariables(const char* lc_all, const char* lc_numeric,
                                           const char* lang) noexcept {
  const char* name = "C";
  for (const char* value : {lc_all, lc_numeric, lang}) {
    if (value != nullptr && value[0] != '\0') {
      name = value;
      break;
    }
  }
  return NumberFormat{DecimalSeparatorOfLocale(name)};
}

NumberFormat NumberFormatFromEnvironment() noexcept {
  return NumberFormatOfLocaleVariables(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"),
                                       std::getenv("LANG"));
}

}  // namespace quellar
