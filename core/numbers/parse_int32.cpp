#include "quellar/numbers/parse_int32.h"

#include <string>

namespace quellar {
namespace {

// The value of a hexadecimal digit, or -1.
inline int HexDigitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

// Parses text[pos..] as one or more hexadecimal digits with at most eight
// significant ones; *bits receives the 32 bits.
inline bool ParseHexDigits(std::string_view text, std::size_t pos, std::uint32_t* bits) {
  if (pos == text.size()) return false;
  std::uint32_t value = 0;
  for (; pos < text.size(); ++pos) {
    const int digit = HexDigitValue(text[pos]);
    if (digit < 0 || value > 0x0FFFFFFFu) return false;
    value = value * 16u + static_cast<std::uint32_t>(digit);
  }
  *bits = value;
  return true;
}

// Parses text[pos..] as one or more decimal digits; *magnitude stays below
// 2147483650, which the caller bounds further by the sign.
inline bool ParseDecimalDigits(std::string_view text, std::size_t pos, std::uint32_t* magnitude) {
  if (pos == text.size()) return false;
  std::uint32_t value = 0;
  for (; pos < text.size(); ++pos) {
    const unsigned digit = static_cast<unsigned char>(text[pos]) - static_cast<unsigned>('0');
    if (digit > 9u || value > 214748364u) return false;
    value = value * 10u + digit;
  }
  *magnitude = value;
  return true;
}

}  // namespace

bool TryParseInt32Text(std::string_view text, std::int32_t* value) noexcept {
  const std::size_t size = text.size();
  // Short road for what is nearly always typed: an optional "-" and at most
  // nine decimal digits, which can never leave the 32-bit range.
  const std::size_t digits_start = size > 0 && text[0] == '-' ? 1 : 0;
  if (size > digits_start && size - digits_start <= 9) {
    std::uint32_t magnitude = 0;
    bool all_digits = true;
    for (std::size_t i = digits_start; i < size; ++i) {
      const unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
      all_digits &= digit <= 9u;
      magnitude = magnitude * 10u + digit;
    }
    if (all_digits) {
      *value = static_cast<std::int32_t>(digits_start != 0 ? 0u - magnitude : magnitude);
      return true;
    }
  }

  std::size_t pos = 0;
  while (pos < size && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < size && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == size) return false;

  std::size_t hex_start = 0;
  const char first = text[pos];
  if (first == '$' || first == 'x' || first == 'X') {
    hex_start = pos + 1;
  } else if (first == '0' && pos + 1 < size && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    hex_start = pos + 2;
  }

  std::uint32_t bits = 0;
  if (hex_start != 0) {
    if (!ParseHexDigits(text, hex_start, &bits)) return false;
    // Two's complement; "-" negates modulo 2^32.
    if (negative) bits = 0u - bits;
  } else {
    if (!ParseDecimalDigits(text, pos, &bits)) return false;
    if (bits > (negative ? 2147483648u : 2147483647u)) return false;
    if (negative) bits = 0u - bits;
  }
  *value = static_cast<std::int32_t>(bits);
  return true;
}

void SetNotAnIntegerMessage(std::string_view text, std::string* message) {
  message->clear();
  message->reserve(text.size() + 32);
  message->append("'").append(text).append("' is not a valid integer value");
}

std::variant<std::int32_t, Error> TryParseInt32Text(std::string_view text) {
  std::int32_t value = 0;
  if (TryParseInt32Text(text, &value)) return value;
  Error error{ErrorKind::kConvertError, {}};
  SetNotAnIntegerMessage(text, &error.message);
  return error;
}

std::int32_t ParseInt32Text(std::string_view text) {
  std::int32_t value = 0;
  if (!TryParseInt32Text(text, &value)) {
    std::string message;
    SetNotAnIntegerMessage(text, &message);
    Raise(ErrorKind::kConvertError, message);
  }
  return value;
}

}  // namespace quellar
