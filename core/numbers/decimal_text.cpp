#include "quellar/numbers/decimal_text.h"

#include <cmath>

#include "quellar/numbers/exact_decimal.h"

namespace quellar {

std::string FormatFixed(double x, int decimals, NumberFormat format) {
  if (!std::isfinite(x) || std::fabs(x) >= 1e300 || decimals < 0 || decimals > 17) return "?";
  std::string text = ExactFixed(x, decimals);
  // A value that rounds to zero: no minus sign.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  for (char& c : text) {
    if (c == '.') c = format.decimal_separator;
  }
  return text;
}

std::string FormatTrimmed(double x, int decimals, NumberFormat format) {
  std::string text = FormatFixed(x, decimals, format);
  if (text.find(format.decimal_separator) != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == format.decimal_separator) text.pop_back();
  }
  return text;
}

std::optional<double> ParseDecimal(std::string_view text, NumberFormat format) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::string plain;
  plain.reserve(text.size());
  bool negative = false;
  bool seen_separator = false;
  int digits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 0 && (c == '-' || c == '+')) {
      negative = c == '-';
    } else if (c >= '0' && c <= '9') {
      plain += c;
      ++digits;
    } else if ((c == format.decimal_separator || c == '.') && !seen_separator) {
      plain += '.';
      seen_separator = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  if (plain.back() == '.') plain.pop_back();
  if (plain.front() == '.') plain.insert(plain.begin(), '0');
  const std::optional<double> value = ReadExactDecimal(plain);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

}  // namespace quellar
