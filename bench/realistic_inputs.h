// Dimensions of real model wings, drawn reproducibly: root chords of
// 120 to 450 mm, tip chords from 40 mm up to the root chord, sweep offsets
// of -60 to 420 mm.
#pragma once

#include <cstdint>
#include <random>

namespace quellar::bench {

struct WingDimensions {
  int root;
  int tip;
  int sweep;
};

class RealisticWings {
 public:
  explicit RealisticWings(std::uint64_t seed = 1) : random_(seed) {}

  WingDimensions Next() {
    const int root = Between(120, 450);
    return {root, Between(40, root), Between(-60, 420)};
  }

 private:
  int Between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1));
  }
  std::mt19937_64 random_;
};

}  // namespace quellar::bench
