// Exact conversions between doubles and decimal text, written out here so
// that they are the same in every locale and with every C++ library: the
// conversions of the C library follow the process's locale, and some
// standard libraries have no floating-point <charconv>. Results are those of
// std::to_chars and std::from_chars where those exist, byte for byte: exact
// arithmetic on the binary value, rounding to nearest with ties to even.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quellar {

// x with `decimals` places (0 to 400) in fixed notation: "-" in front for a
// negative x (also for -0 and for a value that rounds to zero), at least one
// digit before the "." and no "." when decimals is 0. The exact binary value
// rounded to the last place, ties to even: 0.125 at 2 places is "0.12",
// 2.5 at 0 is "2". "?" for a non-finite x or decimals out of range.
std::string ExactFixed(double x, int decimals);

// x to `digits` significant digits (1 to 17) the way printf's "%.*g" writes
// it in the C locale: rounded as ExactFixed rounds; fixed notation when the
// rounded value's decimal exponent X satisfies -4 <= X < digits, otherwise
// "d.ddde+XX" (at least two exponent digits); trailing zeros and a bare "."
// dropped; "0" or "-0" for a zero. "?" for a non-finite x or digits out of
// range.
std::string ExactGeneral(double x, int digits);

// The double nearest the value of a decimal text, ties to even. The text,
// all of it: an optional "-", digits with at most one "." among them (at
// least one digit, either side), then optionally "e" or "E", an optional
// sign and digits. nullopt for any other text, and for a value too large
// for a double or so small, without being zero, that it rounds to zero:
// the texts std::from_chars reads whole to a finite double. "-0" gives -0.
std::optional<double> ReadExactDecimal(std::string_view text);

}  // namespace quellar
