// Decoding the built-in wing diagram (254 x 404 JPEG) as Image1's first
// paint does: it should take about a millisecond, so that showing the main
// window stays quick.

#include <benchmark/benchmark.h>

#include "embedded_assets.h"
#include "jpeg_decode.h"

static void BM_DecodeWingDiagram(benchmark::State& state) {
  for (auto _ : state) {
    QImage image = quellar::ui::DecodeJpeg(quellar::ui::embedded::WingDiagramJpeg());
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DecodeWingDiagram)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
