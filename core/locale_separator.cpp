#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstdlib>

#include "quellar/number_format.h"

namespace quellar {
namespace {

// Written only by RefreshNumberFormat and SetLocaleDecimalSeparator; relaxed is enough for one byte
// that every later conversion reads once.
std::atomic<char> g_separator{'.'};

// The first nonempty of LC_ALL, LC_NUMERIC and LANG, or "C".
const char* NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "C";
}

}  // namespace

char LocaleDecimalSeparator() noexcept { return g_separator.load(std::memory_order_relaxed); }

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

void SetLocaleDecimalSeparator(char separator) noexcept {
  g_separator.store(separator, std::memory_order_relaxed);
}

void RefreshNumberFormat() noexcept {
  g_separator.store(DecimalSeparatorOfLocale(NumericLocaleName()), std::memory_order_relaxed);
}

}  // namespace quellar
