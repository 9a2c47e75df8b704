// Number texts as the calculator shows them.
#pragma once

#include <string>

#include "quellar/extended.h"

namespace quellar {

// How numbers are written: owned by the program that shows them and passed
// to every formatting call.
struct NumberFormat {
  char decimal_separator = '.';
};

// x with at most 15 significant digits and no trailing zeros: fixed notation
// from 0.0001 up to (not including) 10^15, judged after rounding, otherwise
// d[,ddd]E[-]n; "INF", "-INF", "NAN" for the special values. The separator
// is LocaleDecimalSeparator(), read once per call. Never fails.
std::string FormatGeneral15(Extended x);

// Appends the same text to *out; allocation-free when *out has room.
void AppendGeneral15(Extended x, std::string* out);

// The process-wide decimal separator: one byte, "." until the first refresh.
char LocaleDecimalSeparator() noexcept;

// Sets the separator from the numeric locale the environment names (LC_ALL,
// then LC_NUMERIC, then LANG), without touching the process's global locale.
// "." when no locale answers or its separator is longer than one byte.
void RefreshNumberFormat() noexcept;

// Sets the separator directly, for a caller that learns it elsewhere (and
// for tests that need a given separator whatever the machine's locales).
void SetLocaleDecimalSeparator(char separator) noexcept;

// The separator of the named locale by the same rules ("." when unknown).
char DecimalSeparatorOfLocale(const char* locale_name) noexcept;

}  // namespace quellar
