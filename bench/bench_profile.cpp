#include "BenchStations.h"
#include "volume/core/ProfileDrawing.h"
#include "volume/core/ProfilePainter.h"

#include <benchmark/benchmark.h>

namespace {

// The drawing as Draw_Prod computes it: both passes, the groups and every outline.
void BM_DrawProdOnStationOf500Rows(benchmark::State& state) {
    const volume::ProfileInput input{bench::stationOf500Rows(), 7.85e-3};
    for (auto _ : state) {
        auto drawing = volume::Draw_Prod(input);
        benchmark::DoNotOptimize(drawing);
        if (!drawing || !drawing->problem.isEmpty())
            state.SkipWithError("the station did not draw completely");
    }
}
BENCHMARK(BM_DrawProdOnStationOf500Rows)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same, painted into a picture of pbProduct's size as the window and Save Picture do.
void BM_DrawAndPaintStationOf500Rows(benchmark::State& state) {
    const volume::ProfileInput input{bench::stationOf500Rows(), 7.85e-3};
    for (auto _ : state) {
        const auto drawing = volume::Draw_Prod(input);
        QImage image =
            volume::renderProfile(&*drawing, QSize(343, 516), 1 / 15.0, Qt::white, Qt::black);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_DrawAndPaintStationOf500Rows)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
