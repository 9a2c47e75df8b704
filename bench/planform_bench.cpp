// The planform's neutral point at the default lattice, as the designer
// recomputes it on every keystroke (target: at most 5 ms), the whole pitch
// analysis of the same wing with twist, camber and elevons (same target), the
// whole design analysis with airfoils (same target), and a whole design file
// from text to report, as `quellar-cg --design` does.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "four_panel_wing.h"
#include "quellar/files/design_file.h"
#include "quellar/wing/design.h"
#include "quellar/wing/design_report.h"
#include "quellar/wing/trim.h"
#include "quellar/wing/vortex_lattice.h"

namespace {

using quellar::bench::kFourPanels;

void BM_NeutralPoint_FourPanels(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(quellar::SolveVortexLattice(kFourPanels));
  }
}
BENCHMARK(BM_NeutralPoint_FourPanels)->Unit(benchmark::kMillisecond);

// The same wing with 3 degrees of washout, a reflexed camber line
// (z = 4 h x (1 - x) (1 - 1.6 x) rescaled; slope as given) at every section,
// and elevons behind 75 % of the chord on the two outer panels, one group:
// the lattice's loads, the pitch coefficients about the 25 % MAC point, the
// trim at a 10 % margin with the elevons 2 degrees up, and its speed.
void BM_PitchAndTrim_FourPanels(benchmark::State& state) {
  const auto reflex = [](double x) { return 0.08 * (1 - 5.2 * x + 4.8 * x * x); };
  quellar::WingShape shape;
  for (const double twist : {0.0, -0.5, -1.2, -2.2, -3.0})
    shape.sections.push_back({twist, reflex});
  shape.elevons = {std::nullopt, std::nullopt, quellar::Elevon{0.75, 0}, quellar::Elevon{0.75, 0}};
  const quellar::Geometry geometry = quellar::ComputeGeometry(kFourPanels);
  const double up[] = {-2};
  for (auto _ : state) {
    const auto loads = quellar::SolveWingLattice(kFourPanels, shape);
    const quellar::PitchCoefficients pitch = quellar::ComputePitch(
        std::get<quellar::WingLatticeResult>(loads), geometry.np_geometric, geometry.mac);
    const auto trim = quellar::TrimAt(pitch, pitch.np - 0.1 * geometry.mac, up);
    benchmark::DoNotOptimize(quellar::TrimSpeed(trim ? trim->cl : 0, 1.2, geometry.area));
  }
}
BENCHMARK(BM_PitchAndTrim_FourPanels)->Unit(benchmark::kMillisecond);

// The whole analysis of the same wing as a design (target: at most 5 ms):
// NACA sections from a cambered root through reflexed cranks to a
// symmetrical tip, 3 degrees of washout, elevons behind 75 and 80 % of the
// chord on the outer panels, a flight weight; AnalyseDesign resolves the
// airfoils, solves the lattice, the pitch, the trim and its speed, the trim
// table and Panknin's washout.
void BM_AnalyseDesign_FourPanelsWithAirfoils(benchmark::State& state) {
  const quellar::Design design = quellar::bench::FourPanelsWithAirfoils();
  for (auto _ : state) {
    const auto analysis = quellar::AnalyseDesign(design);
    benchmark::DoNotOptimize(std::get<quellar::DesignAnalysis>(analysis).trim_table.size());
  }
}
BENCHMARK(BM_AnalyseDesign_FourPanelsWithAirfoils)->Unit(benchmark::kMillisecond);

void BM_DesignFileToReport_FourPanels(benchmark::State& state) {
  quellar::Design design;
  design.name = "Asa de quatro painéis";
  design.planform = kFourPanels;
  design.balance = quellar::BalanceReadings{612, 60, 288, 310, -80, 180};
  const std::string text = quellar::WriteDesign(design);
  for (auto _ : state) {
    const auto read = quellar::ReadDesign(text);
    const quellar::Design& d = std::get<quellar::Design>(read);
    const auto analysis = quellar::AnalyseDesign(d);
    benchmark::DoNotOptimize(
        quellar::FormatDesignReport(d, std::get<quellar::DesignAnalysis>(analysis), {','}));
  }
}
BENCHMARK(BM_DesignFileToReport_FourPanels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
