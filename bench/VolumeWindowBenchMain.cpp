// main() of the benchmarks of the volume calculator's window (see VolumeWindowBench.h).
#include "BenchProduct.h"
#include "VolumeWindowBench.h"

#ifdef BENCH_ON_X_DISPLAY
#include "BenchDisplay.h"
#endif

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

void bench::untilOnScreen() {
    // Painting may post more work (a repaint asked for while painting): handled until none
    // is left, within reason.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QCoreApplication::sendPostedEvents();
    for (int i = 0; i < 10 && dispatcher->processEvents(QEventLoop::AllEvents); ++i) {
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    // A request with a reply is answered after everything sent before it.
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

int main(int argc, char** argv) {
#ifdef BENCH_ON_X_DISPLAY
    // Declared before the application: the server stops after the program has left it.
    bench::OwnDisplay own;
    const bench::DisplayChoice display = bench::chooseDisplay(own);
    if (!display.name.isEmpty()) {
        qputenv("DISPLAY", display.name.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::AddCustomContext("display", display.where.toStdString());
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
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
