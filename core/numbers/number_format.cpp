#include "quellar/numbers/number_format.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "quellar/numbers/decimal_form.h"
#include "round_pack.h"

namespace quellar {
namespace {

// Longest text: "-", "0", the separator, three zeros and 15 digits (21
// bytes); scientific notation needs at most 15 digits, the separator, "E-"
// and four exponent digits after the sign. The layout copies digits and
// zeros in fixed 16-byte blocks and may write past the text's end, so the
// buffer has room for that too.
constexpr std::size_t kBufferLength = 64;
constexpr char kZeros[17] = "0000000000000000";

using detail::u128;
static_assert(std::endian::native == std::endian::little, "digit bytes are stored little-endian");

// Copies 16 bytes; what lies beyond the wanted ones is overwritten later or
// falls outside the text's length.
inline void Copy16(char* to, const char* from) { std::memcpy(to, from, 16); }

// The first 16 bytes of the digits, byte i being digit i: loaded as the two
// words ToDecimalForm stores, and moved about in registers from there on.
// Loading them at any other offset would have to wait for those stores to
// reach the cache.
inline u128 DigitBytes(const DecimalForm& form) {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  std::memcpy(&low, form.digits, 8);
  std::memcpy(&high, form.digits + 8, 8);
  return (u128{high} << 64) | low;
}

// Stores the 16 bytes of `bytes` at `to`, byte 0 first.
inline void Store16(char* to, u128 bytes) {
  const auto low = static_cast<std::uint64_t>(bytes);
  const auto high = static_cast<std::uint64_t>(bytes >> 64);
  std::memcpy(to, &low, 8);
  std::memcpy(to + 8, &high, 8);
}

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
  const u128 digits = DigitBytes(form);
  if (k == 0) {
    *p++ = '0';
  } else if (e > 15 || e < -3) {
    *p++ = static_cast<char>(digits);
    if (k > 1) {
      *p++ = separator;
      Store16(p, digits >> 8);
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
    Store16(p, digits);
    if (k <= e) {
      Copy16(p + k, kZeros);
      p += e;
    } else {
      p += e;
      *p++ = separator;
      Store16(p, digits >> (8 * e));
      p += k - e;
    }
  } else {
    *p++ = '0';
    *p++ = separator;
    std::memcpy(p, kZeros, 4);
    p += -e;
    Store16(p, digits);
    p += k;
  }
  return static_cast<std::size_t>(p - text);
}

}  // namespace

void AppendGeneral15(Extended x, NumberFormat format, std::string* out) {
  const DecimalForm form = ToDecimalForm(x);
  const std::size_t start = out->size();
  if (out->capacity() - start >= kBufferLength) {
    // Laid out in place: copying a text just written would have to wait
    // for its bytes to reach the cache.
    out->resize(start + kBufferLength);
    out->resize(start + Layout(form, format.decimal_separator, out->data() + start));
    return;
  }
  char text[kBufferLength];
  out->append(text, Layout(form, format.decimal_separator, text));
}

std::string FormatGeneral15(Extended x, NumberFormat format) {
  std::string text;
  AppendGeneral15(x, format, &text);
  return text;
}

}  // namespace quellar
