// What the differential tests share: the seed and the number of their random
// draws, the bits of an extended real as text, and the move between the software
// extended reals and long double where long double is the 80-bit format.
#pragma once

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "quellar/numbers/extended.h"

namespace quellar::testing {

inline constexpr bool kHardwareIsExtended = LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384;

// The seed of every random draw: QUELLAR_SEED when set, to replay a failure.
inline std::uint64_t Seed() {
  const char* env = std::getenv("QUELLAR_SEED");
  return env != nullptr ? std::strtoull(env, nullptr, 0) : 20261215u;
}

// How many of a test's `full` random draws to take: all of them, or
// QUELLAR_DRAW_FACTOR times as many (rounded up) when that is set to a
// number in (0, 1], as ./scripts/test does where the code runs ten times
// slower (the sanitizers, WebAssembly, qemu). The draws taken are the first
// of the full run's, from the same seed; the count is printed when cut.
inline int DrawCount(int full) {
  const char* env = std::getenv("QUELLAR_DRAW_FACTOR");
  if (env == nullptr) return full;
  const double factor = std::strtod(env, nullptr);
  if (!(factor > 0 && factor < 1)) return full;
  const int draws = static_cast<int>(std::ceil(full * factor));
  std::printf("%d of %d random draws (QUELLAR_DRAW_FACTOR=%s)\n", draws, full, env);
  return draws;
}

// "SIGN_EXPONENT:SIGNIFICAND" in hexadecimal.
inline std::string Hex(Extended x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04X:%016" PRIX64, x.sign_exponent, x.significand);
  return buf;
}

// The same bits as a long double; meaningful only where kHardwareIsExtended.
inline long double ToHardware(Extended x) {
  long double value = 0;
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &x.significand, 8);
  std::memcpy(bytes + 8, &x.sign_exponent, 2);
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

inline Extended FromHardware(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  Extended x;
  std::memcpy(&x.significand, bytes, 8);
  std::memcpy(&x.sign_exponent, bytes + 8, 2);
  return x;
}

}  // namespace quellar::testing
