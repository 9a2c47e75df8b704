#include "quellar/parse_int32.h"

#include <cstring>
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

// The `count` characters at `text` as the low bytes of a word, the first in
// the lowest, shifted up so that the last lies in the top byte, with '0'
// below the first. Reads text[0 .. count) only. Domain: 1 <= count <= 8;
// any other count gives 0 without reading.
inline std::uint64_t RightAlignedDigits(const char* text, std::size_t count) {
  if (count - 1 >= 8) return 0;
  const auto byte = [text](std::size_t i) {
    return std::uint64_t{static_cast<unsigned char>(text[i])};
  };
  std::uint64_t word = 0;
  if (count >= 4) {
    // Two four-byte reads, the second ending at the last character; where
    // they overlap they hold the same bytes.
    std::uint32_t head = 0;
    std::uint32_t tail = 0;
    std::memcpy(&head, text, 4);
    std::memcpy(&tail, text + count - 4, 4);
    word = head | (std::uint64_t{tail} << (8 * (count - 4)));
  } else {
    // One, two or three bytes: the first, the middle and the last.
    word =
        byte(0) | (byte(count / 2) << (8 * (count / 2))) | (byte(count - 1) << (8 * (count - 1)));
  }
  constexpr std::uint64_t kZeros = 0x3030303030303030u;
  const unsigned shift = 8 * static_cast<unsigned>(8 - count);
  return (word << shift) | (kZeros & ((std::uint64_t{1} << shift) - 1));
}

// Whether every byte of `word` is an ASCII digit: its top half is 3, and
// adding 6 leaves it 3 (no byte above '9').
inline bool AreDecimalDigits(std::uint64_t word) {
  constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u;
  constexpr std::uint64_t kThrees = 0x3030303030303030u;
  return static_cast<int>((word & kHigh) == kThrees) &
         static_cast<int>(((word + 0x0606060606060606u) & kHigh) == kThrees);
}

// The value of eight ASCII digits, the most significant in the lowest byte,
// by combining neighbours: digits into pairs, pairs into fours, fours into
// the whole. Domain: AreDecimalDigits(word).
inline std::uint32_t EightDigitValue(std::uint64_t word) {
  std::uint64_t v = word - 0x3030303030303030u;
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFu;    // 16-bit lanes: 10 d0 + d1
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFu;  // 32-bit lanes: four digits
  return static_cast<std::uint32_t>(v * 10000 + (v >> 32));
}

}  // namespace

bool TryParseInt32Text(std::string_view text, std::int32_t* value) noexcept {
  const std::size_t size = text.size();
  // Short road for what is nearly always typed: an optional "-" and one to
  // eight decimal digits, read as one word without a branch on the length.
  if (size != 0) {
    const auto minus = static_cast<std::size_t>(text[0] == '-');
    const std::uint64_t digits = RightAlignedDigits(text.data() + minus, size - minus);
    if (size - minus - 1 < 8 && AreDecimalDigits(digits)) {
      const std::uint32_t magnitude = EightDigitValue(digits);
      *value = static_cast<std::int32_t>(minus != 0 ? 0u - magnitude : magnitude);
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
