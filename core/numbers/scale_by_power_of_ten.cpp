#include "power_of_ten_table.h"
#include "quellar/numbers/decimal_form.h"

namespace quellar {

Extended ScaleByPowerOfTen(Extended x, int n) {
  if (n == 0) return x;
  const bool up = n > 0;
  const unsigned k = up ? static_cast<unsigned>(n) : 0u - static_cast<unsigned>(n);
  const auto apply = [up](Extended value, Extended power) {
    return up ? Multiply(value, power) : Divide(value, power);
  };
  if (k >= 5120) {
    // Beyond the table: as if by an infinite power of ten.
    return apply(x, Extended::FromBits(Extended::kMaxField, Extended::kIntegerBit));
  }
  if (k % 32 != 0) x = apply(x, kPowersOfTen[k % 32]);
  if ((k / 32) % 16 != 0) x = apply(x, kPowersOfTen32[(k / 32) % 16 - 1]);
  if (k / 512 != 0) x = apply(x, kPowersOfTen512[k / 512 - 1]);
  return x;
}

}  // namespace quellar
