#include "exchange_number.h"

#include <cmath>

#include "quellar/numbers/exact_decimal.h"

namespace quellar {

std::string ExchangeNumber(double x) {
  if (!std::isfinite(x)) return "?";
  if (x == 0) return "0";
  // 17 significant digits always read back; below 1e-12 they need more
  // than 29 places.
  for (int decimals = 0; decimals <= 29; ++decimals) {
    std::string text = ExactFixed(x, decimals);
    const auto back = ReadExactDecimal(text);
    if (back && *back == x) return text;
  }
  return ExactGeneral(x, 17);
}

}  // namespace quellar
