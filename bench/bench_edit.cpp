// One typed height in the volume calculator, from the sheet's setData until the repainted
// window is on the X server: the cell, the section totals and the profile, on stations of 50,
// 500 and 5000 rows.
#include "BenchProduct.h"
#include "PaintTally.h"
#include "VolumeWindowBench.h"
#include "volume/core/VolumeSheet.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <QThread>
#include <cstdio>

namespace {

// state.range(0): rows of the station; state.range(1): 1 to let the machine rest between
// edits (a user types one height, then looks), 0 for edits that follow each other.
void BM_EditHeightAndRepaint(benchmark::State& state) {
    const int rows = int(state.range(0));
    const bool pause = state.range(1) != 0;
    bench::addCurrentProduct(QStringLiteral("Bench edit %1").arg(rows), 1, 1, 1,
                             bench::stationOfRows(rows));
    frmVolume form;
    bench::showVolumeWindow(form);
    volume::VolumeSheet* sheet = form.sheet();
    // A solid row in the middle of the station: its volume, its section's totals and the
    // profile change with its height.
    const QModelIndex cell = sheet->index((rows / 2) & ~3, volume::Height);
    const QString heights[] = {QStringLiteral("4.5"), QStringLiteral("4")};
    int n = 0;
    for (auto _ : state) {
        if (pause) {
            state.PauseTiming();
            QThread::msleep(30);
            state.ResumeTiming();
        }
        if (!sheet->setData(cell, heights[n++ % 2])) {
            state.SkipWithError("the height was refused");
            return;
        }
        bench::untilOnScreen();
    }
    // One more edit, untimed: the pixels it has repainted, in all and (with BENCH_EDIT_PAINTS
    // set) widget by widget.
    const bench::PaintTally tally;
    sheet->setData(cell, heights[n++ % 2]);
    bench::untilOnScreen();
    state.counters["painted_px"] = double(tally.total());
    if (qEnvironmentVariableIsSet("BENCH_EDIT_PAINTS")) {
        for (auto it = tally.byWidget().begin(); it != tally.byWidget().end(); ++it)
            std::fprintf(stderr, "%s: %lld px\n", qPrintable(it.key()), it.value());
    }
    // With BENCH_EDIT_SHOT=<file.png>, the screen as the server shows it after the edited row
    // is scrolled into view and set to 4.5, then to 4: the same state from any build, to
    // compare two builds pixel for pixel. Taken once, on the first station of 500 rows.
    const QString shot = qEnvironmentVariable("BENCH_EDIT_SHOT");
    static bool shotTaken = false;
    if (!shot.isEmpty() && rows == 500 && !shotTaken) {
        shotTaken = true;
        if (auto* grid = form.findChild<QTableView*>(QStringLiteral("dgData")))
            grid->scrollTo(cell);
        bench::untilOnScreen();
        for (const QString& height : heights) {
            sheet->setData(cell, height);
            bench::untilOnScreen();
        }
        if (!form.screen()->grabWindow(0).save(shot))
            std::fprintf(stderr, "the screen could not be written to %s\n", qPrintable(shot));
    }
}

} // namespace

void bench::prepare() {
    benchmark::RegisterBenchmark("BM_EditHeightAndRepaint", BM_EditHeightAndRepaint)
        ->ArgNames({"rows", "pause"})
        ->ArgsProduct({{50, 500, 5000}, {0, 1}})
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
}
