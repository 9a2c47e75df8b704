// Integer texts as the user types them into the calculator's boxes.
#pragma once

#include <cstdint>
#include <string_view>

namespace quellar {

// Reads `text` as a signed 32-bit integer: leading spaces (0x20 only), an
// optional sign, then decimal digits or a hexadecimal number behind "$", "x",
// "X", "0x" or "0X", and nothing after the last digit. Decimal values must
// lie in [-2147483648, 2147483647]; hexadecimal ones take at most eight
// significant digits and are read as two's complement, a "-" negating modulo
// 2^32. Any other text, the empty one included, raises EConvertError
// "'<text>' is not a valid integer value" with the text exactly as given.
std::int32_t ParseInt32Text(std::string_view text);

// The same rules without the error object: true and *value on success.
bool TryParseInt32Text(std::string_view text, std::int32_t* value) noexcept;

}  // namespace quellar
