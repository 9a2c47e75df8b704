// Lengths and other values as the designer shows and reads them: kept in
// millimetres, shown in the design's unit with the locale's decimal
// separator.
#pragma once

#include <QString>

#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"

namespace quellar::designer {

// "mm" or "in".
QString UnitSymbol(LengthUnit units);

// Millimetres in `units` (inches are mm / 25.4).
double FromMillimetres(double mm, LengthUnit units);
// A value in `units` as millimetres.
double ToMillimetres(double value, LengthUnit units);

// The decimals a length is shown and typed with: 1 in mm, 3 in inches.
int LengthDecimals(LengthUnit units);

// `value` rounded to `decimals` places, trailing zeros (and a bare
// separator) dropped, with the format's separator: 187.5 -> "187,5",
// 200.0 -> "200", -0.04 at 1 place -> "0" (the core's FormatTrimmed).
QString FormatDecimal(double value, int decimals, NumberFormat format);

// A length in mm shown in `units` at LengthDecimals, with the symbol:
// "1000 mm", "39,37 in" (inches to 2 places in labels).
QString FormatLengthLabel(double mm, LengthUnit units, NumberFormat format);

}  // namespace quellar::designer
