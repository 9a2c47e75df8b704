// Prints the accuracy table of the vortex-lattice neutral point in
// docs/theory-and-validation.md: over a seeded family of random wings
// (tools/random_wings/random_wings.h), how far some lattices put the NP from
// the finest extrapolated lattice the code allows, in % of the MAC; then the
// same for a few named wings.
// Usage: planform_convergence [WINGS]   (default 40; QUELLAR_SEED picks the
// family). The finest lattice has some 3,800 boxes: several seconds a wing.
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "quellar/wing/planform.h"
#include "quellar/wing/vortex_lattice.h"
#include "random_wings.h"

namespace {

struct Lattice {
  const char* name;
  quellar::LatticeOptions options;
};

double Np(const quellar::Planform& planform, const quellar::LatticeOptions& options) {
  return quellar::SolveVortexLattice(planform, options).np;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 40;
  const char* env = std::getenv("QUELLAR_SEED");
  const std::uint64_t seed = env != nullptr ? std::strtoull(env, nullptr, 0) : 20261215u;
  using quellar::SpanwiseSpacing;
  const quellar::LatticeOptions finest = {quellar::kMaxChordwise / 3, quellar::kMaxSpanwise / 3,
                                          SpanwiseSpacing::kCosine, true};
  const std::vector<Lattice> lattices = {
      {"2 × 16, extrapolated (default)", {}},
      {"4 × 16, extrapolated", {4, 16, SpanwiseSpacing::kCosine, true}},
      {"6 × 24, extrapolated (the test's reference)", {6, 24, SpanwiseSpacing::kCosine, true}},
      {"6 × 48, not extrapolated", {6, 48, SpanwiseSpacing::kCosine, false}},
      {"4 × 12 and 8 × 24, 2 fine − coarse (the former rule)",
       {4, 12, SpanwiseSpacing::kCosine, true}},
  };

  // The former default: two lattices, 2 fine - coarse.
  const auto former = [](const quellar::Planform& planform) {
    return 2 * Np(planform, {8, 24, SpanwiseSpacing::kCosine, false}) -
           Np(planform, {4, 12, SpanwiseSpacing::kCosine, false});
  };
  const auto np_of = [&](const quellar::Planform& planform, std::size_t l) {
    return l + 1 == lattices.size() ? former(planform) : Np(planform, lattices[l].options);
  };

  const std::vector<quellar::Planform> wings = quellar::testing::RandomWings(seed, count);
  std::vector<std::vector<double>> off(lattices.size());
  for (std::size_t w = 0; w < wings.size(); ++w) {
    const double mac = quellar::ComputeGeometry(wings[w]).mac;
    const double reference = Np(wings[w], finest);
    for (std::size_t l = 0; l < lattices.size(); ++l) {
      off[l].push_back(std::fabs(np_of(wings[w], l) - reference) / mac * 100);
    }
    std::fprintf(stderr, "wing %zu of %d: default off by %.3f %% of the MAC\n", w + 1, count,
                 off[0].back());
  }

  std::printf("%d random wings, seed %" PRIu64 "; reference %d × %d, extrapolated\n\n", count, seed,
              finest.chordwise, finest.spanwise);
  std::printf("| lattice | max | median | 90th percentile | wings over 0.1 %% |\n");
  std::printf("|---|---|---|---|---|\n");
  for (std::size_t l = 0; l < lattices.size(); ++l) {
    std::vector<double> v = off[l];
    std::sort(v.begin(), v.end());
    std::printf("| %s | %.3f | %.3f | %.3f | %td |\n", lattices[l].name, v.back(), v[v.size() / 2],
                v[v.size() * 9 / 10],
                std::count_if(v.begin(), v.end(), [](double e) { return e > 0.1; }));
  }

  const struct {
    const char* name;
    quellar::Planform planform;
  } named[] = {
      {"swept 45°, aspect ratio 5", {1, {{2.5, 1, 2.5}}}},
      {"cranked (300/250/120)", {300, {{200, 250, 50}, {400, 120, 250}}}},
      {"four panels (bench)",
       {300, {{150, 280, 30}, {200, 240, 60}, {250, 180, 110}, {150, 120, 90}}}},
      {"two panels (181; 576/104/193, 417/78/372)", {181, {{576, 104, 193}, {417, 78, 372}}}},
  };
  std::printf("\n| wing | default NP, %% of the MAC | reference | former rule |\n");
  std::printf("|---|---|---|---|\n");
  for (const auto& wing : named) {
    const quellar::Geometry g = quellar::ComputeGeometry(wing.planform);
    const auto percent = [&](double np) { return (np - g.mac_x) / g.mac * 100; };
    std::printf("| %s | %.3f | %.3f | %.3f |\n", wing.name, percent(Np(wing.planform, {})),
                percent(Np(wing.planform, finest)), percent(former(wing.planform)));
  }
  return 0;
}
