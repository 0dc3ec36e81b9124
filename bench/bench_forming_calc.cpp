// Calculate of the extrusion form, one benchmark per code, on the worked examples' inputs: what
// a click on "&Calculate" costs apart from writing the boxes.
#include "forming/core/ExtrusionCalc.h"

#include <benchmark/benchmark.h>

namespace {

forming::ExtrusionInput example(const char* code, const char* D, const char* d, const char* h,
                                int section) {
    forming::ExtrusionInput in;
    in.code = QString::fromLatin1(code);
    in.D = QString::fromLatin1(D);
    in.d = QString::fromLatin1(d);
    in.h = QString::fromLatin1(h);
    in.sectionType = section;
    in.torx = forming::TorxSize{QStringLiteral("T30"), 5.6, 4.05, std::nullopt, std::nullopt};
    in.material = forming::MaterialValues{QStringLiteral("AISI 1020"), 745, 0.2, 440, 0.8};
    return in;
}

void run(benchmark::State& state, const forming::ExtrusionInput& in) {
    for (auto _ : state) {
        forming::ExtrusionResult r = forming::calculateExtrusion(in);
        benchmark::DoNotOptimize(r);
    }
}

void BM_CalculateOpenExtrusion(benchmark::State& s) {
    run(s, example("oe", "12", "10.2", "20", 0));
}
void BM_CalculateTrappedExtrusion(benchmark::State& s) {
    run(s, example("te", "12", "8", "12", 1));
}
void BM_CalculateBackwardCup(benchmark::State& s) {
    run(s, example("be", "20", "12", "10", 0));
}
void BM_CalculateBackwardCupTorx(benchmark::State& s) {
    run(s, example("be", "10", "", "6", 4));
}
void BM_CalculateForwardCup(benchmark::State& s) {
    run(s, example("fe", "20", "12", "15", 0));
}

} // namespace

BENCHMARK(BM_CalculateOpenExtrusion);
BENCHMARK(BM_CalculateTrappedExtrusion);
BENCHMARK(BM_CalculateBackwardCup);
BENCHMARK(BM_CalculateBackwardCupTorx);
BENCHMARK(BM_CalculateForwardCup);

BENCHMARK_MAIN();
