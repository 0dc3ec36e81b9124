// Saving and reading a station of 500 rows in a database file on disk, as the volume
// calculator does it, and the calculator's whole Save: the write, the reload and the repaint.
#include "BenchProduct.h"
#include "BenchStations.h"
#include "VolumeWindowBench.h"
#include "platform/core/Database.h"
#include "volume/core/ShapeRepository.h"
#include "volume/core/VolumeSheet.h"
#include "workbench/core/MainDatabase.h"
#include "workbench/core/ProductRepository.h"

#include <benchmark/benchmark.h>

namespace {

const QString kProduct = QStringLiteral("Bench M10");
constexpr int kFilled = 2; // the station that holds 500 rows
constexpr int kEmpty = 1;  // the station new rows are written to

// The filled station as stored, every row marked changed; `flip` changes one dimension of
// each, so that consecutive saves really write something.
QList<volume::ShapeRow> changedRows(int count, bool flip) {
    QList<volume::ShapeRow> rows = volume::ShapeRepository().station(kProduct, kFilled);
    for (int i = 0; i < count && i < rows.size(); ++i) {
        rows[i].changed = true;
        rows[i].d1 = *rows[i].d1 + (flip ? 0.5 : 0);
    }
    return rows;
}

void BM_Save_500NewRows(benchmark::State& state) {
    const QList<volume::ShapeRow> rows = bench::stationOf500Rows();
    QList<volume::ShapeRow> fresh = rows;
    for (volume::ShapeRow& r : fresh)
        r.rowid = 0;
    const volume::ShapeRepository repository;
    for (auto _ : state) {
        repository.save(kProduct, kEmpty, fresh, {});
        state.PauseTiming();
        database::exec(database::main(),
                       QStringLiteral("DELETE FROM shape_data WHERE name = ? AND station = ?"),
                       {kProduct, kEmpty});
        state.ResumeTiming();
    }
}

void BM_Save_ChangedRows(benchmark::State& state) {
    const QList<volume::ShapeRow> rows[] = {changedRows(state.range(0), true),
                                            changedRows(state.range(0), false)};
    const volume::ShapeRepository repository;
    int n = 0;
    for (auto _ : state)
        repository.save(kProduct, kFilled, rows[n++ % 2], {});
}

void BM_ReadStation(benchmark::State& state) {
    const volume::ShapeRepository repository;
    for (auto _ : state) {
        QList<volume::ShapeRow> rows = repository.station(kProduct, kFilled);
        benchmark::DoNotOptimize(rows);
    }
}

// Save in the volume calculator with 500 changed rows: the write, the reload of the station
// and the repaint of the window.
void BM_WindowSave_500ChangedRows(benchmark::State& state) {
    const QList<volume::ShapeRow> rows[] = {changedRows(500, true), changedRows(500, false)};
    frmVolume form;
    bench::showVolumeWindow(form);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.sheet()->load(kFilled, rows[n++ % 2]);
        state.ResumeTiming();
        if (!form.Save()) {
            state.SkipWithError("the save failed");
            break;
        }
        // The window paints what the reload changed.
        QApplication::processEvents();
    }
}

} // namespace

void bench::prepare() {
    addCurrentProduct(kProduct, 3, 2, kFilled, stationOf500Rows());

    auto measured = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
    };
    measured(benchmark::RegisterBenchmark("BM_Save_500NewRows", BM_Save_500NewRows));
    measured(
        benchmark::RegisterBenchmark("BM_Save_ChangedRows", BM_Save_ChangedRows)->Arg(500)->Arg(1));
    measured(benchmark::RegisterBenchmark("BM_ReadStation_500Rows", BM_ReadStation));
    measured(
        benchmark::RegisterBenchmark("BM_WindowSave_500ChangedRows", BM_WindowSave_500ChangedRows));
}
