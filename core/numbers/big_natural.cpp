#include "big_natural.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace quellar::detail {

BigNatural::BigNatural(std::uint64_t value) {
  while (value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    value >>= 32;
  }
}

void BigNatural::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

int BigNatural::BitLength() const {
  if (limbs_.empty()) return 0;
  return static_cast<int>(32 * limbs_.size()) - std::countl_zero(limbs_.back());
}

std::uint64_t BigNatural::Low64() const {
  std::uint64_t low = limbs_.empty() ? 0 : limbs_[0];
  if (limbs_.size() > 1) low |= std::uint64_t{limbs_[1]} << 32;
  return low;
}

void BigNatural::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : limbs_) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
}

void BigNatural::MultiplyByPowerOfTen(int exponent) {
  for (; exponent >= 9; exponent -= 9) MultiplyAdd(1000000000u, 0);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 10;
  if (rest != 1) MultiplyAdd(rest, 0);
}

void BigNatural::ShiftLeft(int bits) {
  if (limbs_.empty() || bits == 0) return;
  const auto whole = static_cast<std::size_t>(bits / 32);
  const int part = bits % 32;
  if (part != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (32 - part);
      limb = (limb << part) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), whole, 0u);
}

void BigNatural::ShiftRightOne() {
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] : 0u;
    limbs_[i] = (limbs_[i] >> 1) | (high << 31);
  }
  Trim();
}

void BigNatural::Subtract(const BigNatural& smaller) {
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint64_t take =
        (i < smaller.limbs_.size() ? std::uint64_t{smaller.limbs_[i]} : 0u) + borrow;
    borrow = take > limbs_[i] ? 1u : 0u;
    limbs_[i] = static_cast<std::uint32_t>((std::uint64_t{limbs_[i]} | (borrow << 32)) - take);
  }
  Trim();
}

std::uint32_t BigNatural::DivideSmall(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    const std::uint64_t current = (remainder << 32) | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  Trim();
  return static_cast<std::uint32_t>(remainder);
}

int Compare(const BigNatural& a, const BigNatural& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

BigNatural DivideRounded(BigNatural numerator, const BigNatural& denominator) {
  // Restoring division, one quotient bit a step: as many steps as the
  // quotient has bits.
  BigNatural quotient;
  const int bits = std::max(0, numerator.BitLength() - denominator.BitLength() + 1);
  BigNatural shifted = denominator;
  shifted.ShiftLeft(std::max(0, bits - 1));
  for (int i = bits - 1; i >= 0; --i) {
    const bool fits = Compare(numerator, shifted) >= 0;
    if (fits) numerator.Subtract(shifted);
    quotient.MultiplyAdd(2, fits ? 1u : 0u);
    if (i > 0) shifted.ShiftRightOne();
  }
  // The remainder against half the denominator.
  numerator.ShiftLeft(1);
  const int half = Compare(numerator, denominator);
  if (half > 0 || (half == 0 && (quotient.Low64() & 1u) != 0)) quotient.MultiplyAdd(1, 1);
  return quotient;
}

std::string DecimalDigits(BigNatural n) {
  if (n.IsZero()) return "0";
  std::string reversed;
  while (!n.IsZero()) {
    std::uint32_t chunk = n.DivideSmall(1000000000u);
    for (int i = 0; i < 9 && (chunk != 0 || !n.IsZero()); ++i) {
      reversed += static_cast<char>('0' + chunk % 10);
      chunk /= 10;
    }
  }
  return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace quellar::detail
