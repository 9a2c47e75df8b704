// Prints the README's convergence table: the vortex-lattice neutral point of
// three wings against the lattice, plain and extrapolated, as % of the MAC
// behind the MAC's leading edge, each with its distance from the finest
// extrapolated value. Takes a minute or so (the finest lattice has some
// 3,000 boxes).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "quellar/planform.h"
#include "quellar/vortex_lattice.h"

namespace {

struct Wing {
  const char* name;
  quellar::Planform planform;
};

struct Lattice {
  int chordwise;
  int spanwise;
  bool extrapolate;
};

double PercentOfMac(const quellar::Planform& planform, double np) {
  const quellar::Geometry g = quellar::ComputeGeometry(planform);
  return (np - g.mac_x) / g.mac * 100;
}

}  // namespace

int main() {
  const std::vector<Wing> wings = {
      {"swept 45°, aspect ratio 5", {1, {{2.5, 1, 2.5}}}},
      {"cranked (300/250/120)", {300, {{200, 250, 50}, {400, 120, 250}}}},
      {"four panels (bench)",
       {300, {{150, 280, 30}, {200, 240, 60}, {250, 180, 110}, {150, 120, 90}}}},
  };
  const std::vector<Lattice> lattices = {
      {2, 6, false}, {4, 12, false}, {8, 24, false}, {16, 48, false},
      {2, 6, true},  {4, 12, true},  {8, 24, true},  {16, 48, true},
  };
  const Lattice& reference = lattices.back();

  std::vector<std::vector<double>> np(lattices.size(), std::vector<double>(wings.size()));
  std::vector<double> seconds(lattices.size());
  for (std::size_t l = 0; l < lattices.size(); ++l) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t w = 0; w < wings.size(); ++w) {
      const quellar::LatticeOptions options = {lattices[l].chordwise, lattices[l].spanwise,
                                               quellar::SpanwiseSpacing::kCosine,
                                               lattices[l].extrapolate};
      np[l][w] = PercentOfMac(wings[w].planform,
                              quellar::SolveVortexLattice(wings[w].planform, options).np);
    }
    seconds[l] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  std::printf("| lattice (chordwise × strips per half) |");
  for (const Wing& wing : wings) std::printf(" %s |", wing.name);
  std::printf("\n|---|");
  for (std::size_t w = 0; w < wings.size(); ++w) std::printf("---|");
  std::printf("\n");
  for (std::size_t l = 0; l < lattices.size(); ++l) {
    const Lattice& lattice = lattices[l];
    std::printf("| %d × %d%s%s |", lattice.chordwise, lattice.spanwise,
                lattice.extrapolate ? ", extrapolated" : "",
                lattice.extrapolate && lattice.chordwise == quellar::kDefaultChordwise &&
                        lattice.spanwise == quellar::kDefaultSpanwise
                    ? " (default)"
                    : "");
    for (std::size_t w = 0; w < wings.size(); ++w) {
      if (&lattice == &reference) {
        std::printf(" %.2f (reference) |", np[l][w]);
      } else {
        const double off = np[l][w] - np.back()[w];
        std::printf(" %.2f (%+.2f) |", np[l][w], std::fabs(off) < 0.005 ? 0.0 : off);
      }
    }
    std::printf("\n");
  }
  std::fprintf(stderr, "computed in %.0f s\n", [&] {
    double total = 0;
    for (double s : seconds) total += s;
    return total;
  }());
  return 0;
}
