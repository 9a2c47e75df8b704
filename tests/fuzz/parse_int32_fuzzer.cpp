// ParseInt32Text against a plainly written reference reader, and the
// raising and the quiet form against each other.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "quellar/numbers/errors.h"
#include "quellar/numbers/parse_int32.h"

namespace {

int DigitValue(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Spaces, a sign, "$"/"x"/"X"/"0x"/"0X" and hexadecimal digits or decimal
// digits, nothing after; decimal within [-2^31, 2^31 - 1], hexadecimal
// within 32 bits read as two's complement and negated modulo 2^32.
std::optional<std::int32_t> Reference(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  } else if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X')) {
    base = 16;
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;  // saturates far above every limit
  for (char c : text) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (value > (std::uint64_t{1} << 40)) value = std::uint64_t{1} << 40;
  }
  if (base == 10) {
    if (value > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                              : static_cast<std::int64_t>(value));
  }
  if (value > 0xFFFFFFFFu) return std::nullopt;
  auto bits = static_cast<std::uint32_t>(value);
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = Reference(text);

  std::int32_t quiet = 0;
  FUZZ_CHECK(quellar::TryParseInt32Text(text, &quiet) == expected.has_value());
  if (expected) FUZZ_CHECK(quiet == *expected);

  try {
    const std::int32_t raised = quellar::ParseInt32Text(text);
    FUZZ_CHECK(expected.has_value() && raised == *expected);
  } catch (const quellar::EConvertError& error) {
    FUZZ_CHECK(!expected.has_value());
    FUZZ_CHECK(error.Message() == "'" + std::string(text) + "' is not a valid integer value");
  }
  return 0;
}
