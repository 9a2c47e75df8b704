// Numbers as the files for other programs write them.
#pragma once

#include <string>

namespace quellar {

// The shortest fixed-notation text, "." as the decimal separator and in any
// locale, that reads back to x exactly (ReadExactDecimal): 1200, 0.8, -2.5,
// 0.00126; "0" for either zero; for a magnitude below 1e-12, printf's
// "%.17g" form. Any finite x; "?" otherwise.
std::string ExchangeNumber(double x);

}  // namespace quellar
