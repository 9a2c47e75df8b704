// FormatGeneral15 over any 80-bit pattern: ten bytes, little-endian, as the
// format stores them. The text must be well formed, never longer than 15
// significant digits, in the notation its magnitude asks for, and (where
// long double is this very format) within half a unit of the 15th digit of
// the value.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "quellar/numbers/extended.h"
#include "quellar/numbers/number_format.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the layout of a finite text and returns its significant digits.
std::string CheckFiniteLayout(const std::string& text) {
  std::size_t i = text.starts_with("-") ? 1 : 0;
  const std::size_t mantissa_start = i;
  while (i < text.size() && (IsDigit(text[i]) || text[i] == '.')) ++i;
  const std::string mantissa = text.substr(mantissa_start, i - mantissa_start);
  FUZZ_CHECK(!mantissa.empty() && IsDigit(mantissa.front()) && IsDigit(mantissa.back()));
  FUZZ_CHECK(mantissa.find('.') == mantissa.rfind('.'));  // one separator at most
  if (mantissa.find('.') != std::string::npos) FUZZ_CHECK(mantissa.back() != '0');
  if (i < text.size()) {  // scientific: one digit before the separator, E, exponent
    FUZZ_CHECK(text[i] == 'E');
    FUZZ_CHECK(mantissa.size() == 1 || mantissa[1] == '.');
    FUZZ_CHECK(mantissa.front() != '0');
    std::size_t e = i + 1;
    if (e < text.size() && text[e] == '-') ++e;
    FUZZ_CHECK(e < text.size() && (text[e] != '0' || e + 1 == text.size()));
    for (; e < text.size(); ++e) FUZZ_CHECK(IsDigit(text[e]));
  } else if (mantissa.size() > 1) {
    FUZZ_CHECK(mantissa.front() != '0' || mantissa[1] == '.');  // no leading zeros
  }
  std::string digits;
  for (char c : mantissa) {
    if (c != '.' && (c != '0' || !digits.empty())) digits.push_back(c);
  }
  return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size != 10) return 0;
  std::uint64_t significand = 0;
  std::memcpy(&significand, data, 8);  // the harness runs on little-endian machines
  const auto sign_exponent = static_cast<std::uint16_t>(data[8] | (data[9] << 8));
  const quellar::Extended x = quellar::Extended::FromBits(sign_exponent, significand);

  const std::string text = quellar::FormatGeneral15(x, quellar::NumberFormat{});
  std::string appended = "prefix";
  quellar::AppendGeneral15(x, quellar::NumberFormat{}, &appended);
  FUZZ_CHECK(appended == "prefix" + text);
  // Another separator changes that one byte and nothing else.
  std::string comma = quellar::FormatGeneral15(x, quellar::NumberFormat{','});
  for (char& c : comma) {
    if (c == ',') c = '.';
  }
  FUZZ_CHECK(comma == text);

  const unsigned field = x.Field();
  if (field == quellar::Extended::kMaxField) {
    const bool infinity = significand == quellar::Extended::kIntegerBit ||
                          (significand & quellar::Extended::kIntegerBit) == 0;
    FUZZ_CHECK(text == (!infinity ? "NAN" : x.Negative() ? "-INF" : "INF"));
    return 0;
  }
  if (field == 0 || significand == 0) {
    FUZZ_CHECK(text == "0");
    return 0;
  }
  FUZZ_CHECK(text.starts_with("-") == x.Negative());
  const std::string digits = CheckFiniteLayout(text);
  FUZZ_CHECK(!digits.empty() && digits.size() <= 15);
  const bool scientific = text.find('E') != std::string::npos;

#if LDBL_MANT_DIG == 64
  // The value at its face value (an unnormal too), against the text read back.
  const long double value =
      std::ldexp(static_cast<long double>(significand), static_cast<int>(field) - 16383 - 63);
  if (std::fabs(value) >= LDBL_MIN) {  // exact: not rounded into the subnormals
    const long double shown = std::fabs(std::strtold(text.c_str(), nullptr));
    // Half a unit of the 15th digit, plus the 18-digit rounding before it.
    FUZZ_CHECK(std::fabs(shown - std::fabs(value)) <= shown * 5.02e-15L);
    // Fixed notation from 0.0001 up to 10^15, judged after rounding.
    FUZZ_CHECK(scientific == (shown < std::strtold("0.0001", nullptr) || shown >= 1e15L));
  }
#else
  (void)scientific;
#endif
  return 0;
}
