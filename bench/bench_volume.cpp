#include "volume/core/SectionTotals.h"
#include "volume/core/ShapeCatalogue.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>

namespace {

// A typical row for each shape code, in mm; each computes a volume.
struct TypicalRow {
    char code;
    double d1, d2, height, radius;
};
constexpr TypicalRow kRows[] = {
    {'B', 10, 0, 20, 0},  {'C', 10, 0, 20, 0}, {'D', 16, 20, 0, 10}, {'E', 10, 20, 5, 0},
    {'G', 20, 6, 10, 0},  {'H', 10, 0, 20, 0}, {'L', 10, 20, 5, 0},  {'N', 10, 20, 10, 0},
    {'O', 16, 20, 10, 4}, {'R', 10, 20, 5, 0}, {'S', 10, 0, 20, 0},  {'T', 16, 16, 0, 10},
    {'W', 10, 20, 8, 0},  {'X', 10, 20, 2, 0}, {'Y', 10, 20, 2, 0},  {'Z', 10, 20, 8, 0},
};

void BM_Calc_Volume(benchmark::State& state) {
    const TypicalRow& t = kRows[state.range(0)];
    volume::Working row;
    row.code = QString(QLatin1Char(t.code));
    row.d1 = t.d1;
    row.d2 = t.d2;
    row.height = t.height;
    row.radius = t.radius;
    const QString part = QStringLiteral("1");
    state.SetLabel(std::string(1, t.code));
    if (volume::Calc_Volume(row, part).kind != volume::CalcResult::Kind::Done) {
        state.SkipWithError("the row computes no volume");
        return;
    }
    for (auto _ : state) {
        volume::CalcResult r = volume::Calc_Volume(row, part);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Calc_Volume)->DenseRange(0, std::size(kRows) - 1);

// A station of n rows: sections of five parts, the last of each a cavity.
void BM_Update_Total(benchmark::State& state) {
    QList<volume::TotalsInputRow> rows;
    for (int i = 0; i < state.range(0); ++i)
        rows.append({double(i / 5 + 1), (i % 5 == 4) ? -120.5 : 1858.0 + i});
    for (auto _ : state) {
        volume::TotalsResult r = volume::Update_Total(rows, 7.85e-6, 12.5f);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Update_Total)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
