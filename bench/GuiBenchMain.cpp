// main() of the benchmarks that measure or draw text: fonts need a GUI application, on the X
// display as the program has it.
#include "BenchDisplay.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    // Declared before the application: the server stops after the program has left it.
    bench::OwnDisplay own;
    benchmark::AddCustomContext("display", bench::useDisplay(own).where.toStdString());
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
