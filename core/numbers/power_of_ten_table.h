// The powers of ten that decimal scaling multiplies and divides by, each
// rounded to nearest, ties to even, to a 64-bit significand. 56 entries in
// three rows, so that 10^n for any n below 5120 takes at most one entry of
// each: 10^n = 10^(n mod 32) * 10^(32 * ((n div 32) mod 16)) * 10^(512 * (n div 512)).
// The definitions are generated (tools/gen_power_of_ten_table.cpp).
#pragma once

#include "quellar/numbers/extended.h"

namespace quellar {

// 10^k for k = 0 ... 31.
extern const Extended kPowersOfTen[32];
// 10^(32j) for j = 1 ... 15, at index j - 1.
extern const Extended kPowersOfTen32[15];
// 10^(512j) for j = 1 ... 9, at index j - 1.
extern const Extended kPowersOfTen512[9];

}  // namespace quellar
