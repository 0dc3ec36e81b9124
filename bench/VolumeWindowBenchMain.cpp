// main() of the benchmarks of the volume calculator's window (see VolumeWindowBench.h).
#include "BenchDisplay.h"
#include "BenchProduct.h"
#include "VolumeWindowBench.h"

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
    // Only the xcb platform has a connection to ask; the offscreen platform may still answer
    // for the X11 interface, without one.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // A request with a reply is answered after everything sent before it.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

int main(int argc, char** argv) {
    // Declared before the application: the server stops after the program has left it.
    bench::OwnDisplay own;
    benchmark::AddCustomContext("display", bench::useDisplay(own).where.toStdString());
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
