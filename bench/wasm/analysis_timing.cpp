// The whole analysis of the benchmarks' four-panel wing with airfoils
// (BM_AnalyseDesign_FourPanelsWithAirfoils), timed without Google Benchmark
// so that the same program runs natively and, built with Emscripten, under
// node: scripts/bench-wasm compares the two. Prints the best of ROUNDS
// rounds of about 0.3 s each, in milliseconds per analysis.
// Usage: analysis_timing [ROUNDS]   (default 7)
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "four_panel_wing.h"
#include "quellar/wing/design.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds taken by `count` analyses of `design`; fails loudly on an error,
// which would time the wrong thing.
double Time(const quellar::Design& design, int count) {
  const auto start = Clock::now();
  std::size_t rows = 0;
  for (int i = 0; i < count; ++i) {
    const auto analysis = quellar::AnalyseDesign(design);
    const auto* result = std::get_if<quellar::DesignAnalysis>(&analysis);
    if (result == nullptr) {
      std::fputs("analysis_timing: the wing has no analysis\n", stderr);
      std::exit(1);
    }
    rows += result->trim_table.size();
  }
  const std::chrono::duration<double> took = Clock::now() - start;
  if (rows != static_cast<std::size_t>(count) * 11) std::exit(1);  // every trim table whole
  return took.count();
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
  const quellar::Design design = quellar::bench::FourPanelsWithAirfoils();
  // Warm up, and size a round to about 0.3 s.
  int count = 1;
  while (Time(design, count) < 0.1) count *= 2;
  count *= 3;
  double best = 1e300;
  for (int r = 0; r < rounds; ++r) {
    const double seconds = Time(design, count) / count;
    if (seconds < best) best = seconds;
  }
  std::printf("%.4f\n", best * 1000);
  return 0;
}
