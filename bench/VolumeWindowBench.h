#pragma once

#include "volume/ui/frmVolume.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWindow>

// The benchmarks of the volume calculator's window share VolumeWindowBenchMain.cpp: it opens
// the main database in a folder of its own, then calls the file's prepare(). The window is shown
// on an X server (see BenchDisplay.h), and only when none can be had on the offscreen platform.
namespace bench {

// Adds the file's data and registers its benchmarks; the main database is open.
void prepare();

// Handles the events waiting (the repaints among them) and, on an X server, returns only when
// the server has carried out every request sent so far: the new pixels are on it.
void untilOnScreen();

// Shows the calculator on the current product and lets it paint: maximised on an X server (the
// screen is 1600 x 1000), 1400 x 900 offscreen.
inline void showVolumeWindow(frmVolume& form) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        form.resize(1400, 900);
        form.show();
    } else {
        form.showMaximized();
        for (int i = 0; i < 500 && !(form.windowHandle() && form.windowHandle()->isExposed()); ++i)
            QAbstractEventDispatcher::instance()->processEvents(QEventLoop::WaitForMoreEvents);
    }
    untilOnScreen();
}

} // namespace bench
