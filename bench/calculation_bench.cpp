// One whole calculation (three parses, the arithmetic, both texts) against
// the plain C way (strtol, long double, snprintf("%.15Lg")), in one run, and
// the ratios between them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "quellar/calculator/wing_cg.h"
#include "quellar/numbers/number_format.h"
#include "quellar/numbers/parse_int32.h"
#include "realistic_inputs.h"

namespace {

// The fastest repetition: the one that a passing load on the machine
// disturbed least.
double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

struct Texts {
  std::string root, tip, sweep;
};

const std::vector<Texts>& Inputs() {
  static const std::vector<Texts> inputs = [] {
    std::vector<Texts> texts;
    quellar::bench::RealisticWings wings;
    for (int i = 0; i < 4096; ++i) {
      const quellar::bench::WingDimensions w = wings.Next();
      texts.push_back({std::to_string(w.root), std::to_string(w.tip), std::to_string(w.sweep)});
    }
    return texts;
  }();
  return inputs;
}

// The baseline: what a C programmer would write.
void BM_Baseline_StrtolLongDoubleSnprintf(benchmark::State& state) {
  const std::vector<Texts>& inputs = Inputs();
  std::size_t i = 0;
  char normal[64], forward[64];
  for (auto _ : state) {
    const Texts& t = inputs[i++ & (inputs.size() - 1)];
    char* end;
    const long a = std::strtol(t.root.c_str(), &end, 10);
    const long b = std::strtol(t.tip.c_str(), &end, 10);
    const long c = std::strtol(t.sweep.c_str(), &end, 10);
    const long long nq = static_cast<long long>(a) * a + static_cast<long long>(a) * b +
                         static_cast<long long>(b) * b;
    const auto q = static_cast<double>(static_cast<long double>(nq) /
                                       (6.0L * static_cast<long double>(a + b)));
    const auto s = static_cast<double>(static_cast<long double>(a + 2 * b) /
                                       (3.0L * static_cast<long double>(a + b)));
    const auto x = static_cast<double>(static_cast<long double>(c) * s + q);
    const long double f = (x < 0 ? 1.1L : 0.9L) * x;
    std::snprintf(normal, sizeof normal, "%.15Lg", static_cast<long double>(x));
    std::snprintf(forward, sizeof forward, "%.15Lg", f);
    benchmark::DoNotOptimize(normal);
    benchmark::DoNotOptimize(forward);
  }
}
BENCHMARK(BM_Baseline_StrtolLongDoubleSnprintf)->ComputeStatistics("min", Fastest);

// The calculator's entry point: texts in, CgOutputs with both texts out.
void BM_Quellar_ComputeWingCG(benchmark::State& state) {
  const std::vector<Texts>& inputs = Inputs();
  std::size_t i = 0;
  for (auto _ : state) {
    const Texts& t = inputs[i++ & (inputs.size() - 1)];
    quellar::CgOutputs results =
        quellar::ComputeWingCG(t.root, t.tip, t.sweep, quellar::NumberFormat{});
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(BM_Quellar_ComputeWingCG)->ComputeStatistics("min", Fastest);

// The same into one CgOutputs reused from call to call, as a caller that
// calculates repeatedly does: no allocation once its texts have room.
void BM_Quellar_ComputeWingCGReused(benchmark::State& state) {
  const std::vector<Texts>& inputs = Inputs();
  std::size_t i = 0;
  quellar::CgOutputs results;
  for (auto _ : state) {
    const Texts& t = inputs[i++ & (inputs.size() - 1)];
    quellar::ComputeWingCG(t.root, t.tip, t.sweep, quellar::NumberFormat{}, &results);
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(BM_Quellar_ComputeWingCGReused)->ComputeStatistics("min", Fastest);

// The batch road of quellar-cg: both texts appended to a reused buffer.
void BM_Quellar_AppendWingCG(benchmark::State& state) {
  const std::vector<Texts>& inputs = Inputs();
  std::size_t i = 0;
  std::string out;
  quellar::CgError error;
  out.reserve(128);
  for (auto _ : state) {
    const Texts& t = inputs[i++ & (inputs.size() - 1)];
    out.clear();
    quellar::TryAppendWingCG(t.root, t.tip, t.sweep, "\t", quellar::NumberFormat{}, &out, &error);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Quellar_AppendWingCG)->ComputeStatistics("min", Fastest);

// Its parts, to see where the time goes.
void BM_Part_ThreeParses(benchmark::State& state) {
  const std::vector<Texts>& inputs = Inputs();
  std::size_t i = 0;
  for (auto _ : state) {
    const Texts& t = inputs[i++ & (inputs.size() - 1)];
    quellar::CgInputs in;
    quellar::TryParseInt32Text(t.root, &in.root);
    quellar::TryParseInt32Text(t.tip, &in.tip);
    quellar::TryParseInt32Text(t.sweep, &in.sweep);
    benchmark::DoNotOptimize(in);
  }
}
BENCHMARK(BM_Part_ThreeParses)->ComputeStatistics("min", Fastest);

std::vector<quellar::CgInputs> ParsedInputs() {
  std::vector<quellar::CgInputs> parsed;
  for (const Texts& t : Inputs()) {
    parsed.push_back({quellar::ParseInt32Text(t.root), quellar::ParseInt32Text(t.tip),
                      quellar::ParseInt32Text(t.sweep)});
  }
  return parsed;
}

void BM_Part_Arithmetic(benchmark::State& state) {
  const std::vector<quellar::CgInputs> parsed = ParsedInputs();
  std::size_t i = 0;
  for (auto _ : state) {
    quellar::CgOutputs values = quellar::ComputeWingCGValues(parsed[i++ & (parsed.size() - 1)]);
    benchmark::DoNotOptimize(values);
  }
}
BENCHMARK(BM_Part_Arithmetic)->ComputeStatistics("min", Fastest);

void BM_Part_TwoTexts(benchmark::State& state) {
  std::vector<quellar::CgOutputs> values;
  for (const quellar::CgInputs& in : ParsedInputs()) {
    values.push_back(quellar::ComputeWingCGValues(in));
  }
  std::size_t i = 0;
  std::string out;
  out.reserve(128);
  for (auto _ : state) {
    const quellar::CgOutputs& v = values[i++ & (values.size() - 1)];
    out.clear();
    quellar::AppendGeneral15(quellar::Extended::FromDouble(v.normal), quellar::NumberFormat{},
                             &out);
    quellar::AppendGeneral15(v.forward, quellar::NumberFormat{}, &out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Part_TwoTexts)->ComputeStatistics("min", Fastest);

// Prints the usual table, then each of ours as a fraction of the baseline.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions, the fastest of each; otherwise the single run.
    for (const Run& run : runs) {
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
        times_[name] = run.GetAdjustedCPUTime();
        has_min_[name] = true;
      } else if (run.run_type == Run::RT_Iteration && !has_min_[name]) {
        times_[name] = run.GetAdjustedCPUTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto baseline = times_.find("BM_Baseline_StrtolLongDoubleSnprintf");
    if (baseline == times_.end()) return;
    for (const char* ours : {"BM_Quellar_ComputeWingCG", "BM_Quellar_ComputeWingCGReused",
                             "BM_Quellar_AppendWingCG"}) {
      const auto found = times_.find(ours);
      if (found == times_.end()) continue;
      std::printf("ratio %s / baseline: %.3f (target <= 0.25)\n", ours,
                  found->second / baseline->second);
    }
  }

 private:
  std::map<std::string, double> times_;  // CPU time per calculation
  std::map<std::string, bool> has_min_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
