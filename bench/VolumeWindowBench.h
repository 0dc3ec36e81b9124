#pragma once

#include "frmVolume.h"

#include <QApplication>

// The benchmarks of the volume calculator's window share VolumeWindowBenchMain.cpp: it opens
// the main database in a folder of its own, then calls the file's prepare().
namespace bench {

// Adds the file's data and registers its benchmarks; the main database is open.
void prepare();

// Shows the calculator on the current product at a typical size and lets it paint.
inline void showVolumeWindow(frmVolume& form) {
    form.resize(1400, 900);
    form.show();
    QApplication::processEvents();
}

} // namespace bench
