#include "length_text.h"

#include "quellar/numbers/decimal_text.h"
#include "quellar/workshop/planform_drawing.h"

namespace quellar::designer {

QString UnitSymbol(LengthUnit units) {
  return units == LengthUnit::kInch ? QStringLiteral("in") : QStringLiteral("mm");
}

double FromMillimetres(double mm, LengthUnit units) {
  return units == LengthUnit::kInch ? mm / kMillimetresPerInch : mm;
}

double ToMillimetres(double value, LengthUnit units) {
  return units == LengthUnit::kInch ? value * kMillimetresPerInch : value;
}

int LengthDecimals(LengthUnit units) { return units == LengthUnit::kInch ? 3 : 1; }

QString FormatDecimal(double value, int decimals, NumberFormat format) {
  return QString::fromStdString(FormatTrimmed(value, decimals, format));
}

QString FormatLengthLabel(double mm, LengthUnit units, NumberFormat format) {
  return QString::fromStdString(DrawingLengthLabel(mm, units, format));
}

}  // namespace quellar::designer
