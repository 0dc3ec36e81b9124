#include "volume/core/ShapeRow.h"
#include "volume/core/VolumeSheet.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QObject>

#include "volume/core/SectionTotals.h"

namespace {

// One user edit on a station of 500 rows: the row's recalculation cascade and the section
// totals it triggers, as the window runs them.
void BM_EditOnStationOf500Rows(benchmark::State& state) {
    QList<volume::ShapeRow> rows;
    for (int i = 0; i < 500; ++i) {
        volume::ShapeRow r;
        r.rowid = i + 1;
        r.section_no = 1 + i / 5;
        r.cavity = QStringLiteral("A%1").arg(i % 5);
        r.code = QStringLiteral("C");
        r.d1 = 10;
        r.height = 10 + i % 7;
        r.volume = 22.0 / 7 * 25 * *r.height;
        rows << r;
    }
    volume::VolumeSheet sheet;
    sheet.setProduct(QStringLiteral("P"), 7.85e-3, 10);
    sheet.load(1, rows);
    int totalsRuns = 0;
    QObject::connect(&sheet, &volume::VolumeSheet::totalsChanged, [&] {
        volume::TotalsResult t = sheet.totals();
        benchmark::DoNotOptimize(t);
        ++totalsRuns;
    });
    int n = 0;
    for (auto _ : state) {
        sheet.userEdit(250, volume::Height, QString::number(10 + (n++ % 2)));
    }
    if (totalsRuns == 0)
        state.SkipWithError("the edit ran no totals");
}
BENCHMARK(BM_EditOnStationOf500Rows)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
