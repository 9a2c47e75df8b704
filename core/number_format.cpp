#include "quellar/number_format.h"

#include <cstring>

#include "quellar/decimal_form.h"

namespace quellar {
namespace {

// Longest text: "-", "0", the separator, three zeros and 15 digits (21
// bytes); scientific notation needs at most 15 digits, the separator, "E-"
// and four exponent digits after the sign. The layout copies digits and
// zeros in fixed 16-byte blocks and may write past the text's end, so the
// buffer has room for that too.
constexpr std::size_t kBufferLength = 64;
constexpr char kZeros[17] = "0000000000000000";

// Copies 16 bytes; what lies beyond the wanted ones is overwritten later or
// falls outside the text's length.
inline void Copy16(char* to, const char* from) { std::memcpy(to, from, 16); }

// Writes the text of `form` at `text` and returns its length.
std::size_t Layout(const DecimalForm& form, char separator, char* text) {
  char* p = text;
  if (form.exponent == DecimalForm::kNaNExponent) {
    std::memcpy(p, "NAN", 3);
    return 3;
  }
  if (form.negative) *p++ = '-';
  if (form.exponent == DecimalForm::kInfinityExponent) {
    std::memcpy(p, "INF", 3);
    return static_cast<std::size_t>(p - text) + 3;
  }
  const int e = form.exponent;
  const int k = form.digit_count;
  const char* digits = form.digits;
  if (k == 0) {
    *p++ = '0';
  } else if (e > 15 || e < -3) {
    *p++ = digits[0];
    if (k > 1) {
      *p++ = separator;
      Copy16(p, digits + 1);
      p += k - 1;
    }
    *p++ = 'E';
    int power = e - 1;
    if (power < 0) {
      *p++ = '-';
      power = -power;
    }
    char reversed[8];
    int n = 0;
    do {
      reversed[n++] = static_cast<char>('0' + power % 10);
      power /= 10;
    } while (power != 0);
    while (n > 0) *p++ = reversed[--n];
  } else if (e >= 1) {
    Copy16(p, digits);
    if (k <= e) {
      Copy16(p + k, kZeros);
      p += e;
    } else {
      p += e;
      *p++ = separator;
      Copy16(p, digits + e);
      p += k - e;
    }
  } else {
    *p++ = '0';
    *p++ = separator;
    std::memcpy(p, kZeros, 4);
    p += -e;
    Copy16(p, digits);
    p += k;
  }
  return static_cast<std::size_t>(p - text);
}

}  // namespace

void AppendGeneral15(Extended x, NumberFormat format, std::string* out) {
  char text[kBufferLength];
  out->append(text, Layout(ToDecimalForm(x), format.decimal_separator, text));
}

std::string FormatGeneral15(Extended x, NumberFormat format) {
  std::string text;
  AppendGeneral15(x, format, &text);
  return text;
}

}  // namespace quellar
