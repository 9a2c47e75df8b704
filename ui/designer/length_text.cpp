#include "length_text.h"

#include <cmath>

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
  QString text = QString::number(value, 'f', decimals);
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  text.replace(QLatin1Char('.'), QChar::fromLatin1(format.decimal_separator));
  return text;
}

QString FormatLengthLabel(double mm, LengthUnit units, NumberFormat format) {
  const int decimals = units == LengthUnit::kInch ? 2 : 1;
  return FormatDecimal(FromMillimetres(mm, units), decimals, format) + QLatin1Char(' ') +
         UnitSymbol(units);
}

std::optional<double> ParseDecimal(const QString& text, NumberFormat format) {
  const QString trimmed = text.trimmed();
  const QChar separator = QChar::fromLatin1(format.decimal_separator);
  QByteArray plain;
  plain.reserve(trimmed.size());
  int digits = 0;
  bool seen_separator = false;
  for (qsizetype i = 0; i < trimmed.size(); ++i) {
    const QChar c = trimmed[i];
    if (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
      plain += static_cast<char>(c.toLatin1());
    } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      plain += static_cast<char>(c.toLatin1());
      ++digits;
    } else if ((c == separator || c == QLatin1Char('.')) && !seen_separator) {
      plain += '.';
      seen_separator = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  if (plain.endsWith('.')) plain.chop(1);
  bool ok = false;
  const double value = plain.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace quellar::designer
