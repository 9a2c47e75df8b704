// A seeded family of random flying wings for the lattice's accuracy checks:
// 1 to 4 panels, root chord 120 to 400 mm, each panel 80 to 900 mm wide,
// its tip chord 0.4 to 1.05 of its inner chord, its sweep -0.4 to 1.0 of its
// span. Shared by the lattice test and tools/planform_convergence.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "quellar/wing/planform.h"

namespace quellar::testing {

inline std::vector<Planform> RandomWings(std::uint64_t seed, int count) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<Planform> wings;
  for (int w = 0; w < count; ++w) {
    Planform planform;
    planform.root_chord = 120 + 280 * unit(rng);
    const int panels = 1 + static_cast<int>(rng() % 4);
    double chord = planform.root_chord;
    for (int p = 0; p < panels; ++p) {
      const double span = 80 + 820 * unit(rng);
      chord *= 0.4 + 0.65 * unit(rng);
      planform.panels.push_back({span, chord, (-0.4 + 1.4 * unit(rng)) * span});
    }
    wings.push_back(planform);
  }
  return wings;
}

}  // namespace quellar::testing
