// Number texts as the calculator shows them.
#pragma once

#include <string>

#include "quellar/numbers/extended.h"

namespace quellar {

// How numbers are written: owned by the program that shows them and passed
// to every formatting call.
struct NumberFormat {
  char decimal_separator = '.';
};

// x with at most 15 significant digits and no trailing zeros: fixed notation
// from 0.0001 up to (not including) 10^15, judged after rounding, otherwise
// d[,ddd]E[-]n; "INF", "-INF", "NAN" for the special values; the format's
// decimal separator. Never fails.
std::string FormatGeneral15(Extended x, NumberFormat format);

// Appends the same text to *out; allocation-free when *out has room.
void AppendGeneral15(Extended x, NumberFormat format, std::string* out);

// The decimal separator of the named locale, read through a private locale
// object (the process's global locale stays as it is): "." when the locale
// is unknown, null, or its separator is longer than one byte.
char DecimalSeparatorOfLocale(const char* locale_name) noexcept;

// The format of the numeric locale that the values of LC_ALL, LC_NUMERIC and
// LANG name: the first nonempty one decides (null counts as unset), "C" when
// all are unset.
NumberFormat NumberFormatOfLocaleVariables(const char* lc_all, const char* lc_numeric,
                                           const char* lang) noexcept;

// The same for the process's environment as it is at the call.
NumberFormat NumberFormatFromEnvironment() noexcept;

}  // namespace quellar
