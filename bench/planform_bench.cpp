// The planform's neutral point at the default lattice, as the designer
// recomputes it on every keystroke (target: at most 5 ms), and a whole
// design file from text to report, as `quellar-cg --design` does.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "quellar/design.h"
#include "quellar/design_file.h"
#include "quellar/design_report.h"
#include "quellar/vortex_lattice.h"

namespace {

// A four-panel flying wing of 2.2 m: centre section, two cranks and a tip.
const quellar::Planform kFourPanels = {
    300, {{150, 280, 30}, {200, 240, 60}, {250, 180, 110}, {150, 120, 90}}};

void BM_NeutralPoint_FourPanels(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(quellar::SolveVortexLattice(kFourPanels));
  }
}
BENCHMARK(BM_NeutralPoint_FourPanels)->Unit(benchmark::kMillisecond);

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
