// main() of the benchmarks of the volume calculator's window (see VolumeWindowBench.h).
#include "BenchProduct.h"
#include "VolumeWindowBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QTemporaryDir home;
    bench::openMainDatabase(home);
    bench::prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    mainDatabase::close();
    return 0;
}
