// Integer texts as the user types them into the calculator's boxes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "quellar/numbers/errors.h"

namespace quellar {

// Reads `text` as a signed 32-bit integer without throwing for any text:
// leading spaces (0x20 only), an optional sign, then decimal digits or a
// hexadecimal number behind "$", "x", "X", "0x" or "0X", and nothing after
// the last digit. Decimal values must
// lie in [-2147483648, 2147483647]; hexadecimal ones take at most eight
// significant digits and are read as two's complement, a "-" negating modulo
// 2^32. Any other text, the empty one included, gives the EConvertError
// kind with the message SetNotAnIntegerMessage writes. Throws only std::bad_alloc.
std::variant<std::int32_t, Error> TryParseInt32Text(std::string_view text);

// The same rules, for a caller that needs no message: true and *value on
// success, false and *value untouched otherwise.
bool TryParseInt32Text(std::string_view text, std::int32_t* value) noexcept;

// The same rules, raising EConvertError with that message instead.
std::int32_t ParseInt32Text(std::string_view text);

// Sets *message to "'<text>' is not a valid integer value", the text exactly
// as given (NUL bytes and invalid UTF-8 included), reusing its capacity.
void SetNotAnIntegerMessage(std::string_view text, std::string* message);

}  // namespace quellar
