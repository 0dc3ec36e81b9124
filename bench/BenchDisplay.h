#pragma once

#include <QProcess>
#include <QString>

// Where the benchmarks that show windows run: on the X server of DISPLAY, otherwise on an Xvfb
// of 1600 x 1000 with openbox started for the run, and only when that cannot be had on the
// offscreen platform.
namespace bench {

// An X server with a window manager for the benchmark's own use; stopped with the object,
// which must therefore outlive every connection to it.
class OwnDisplay {
public:
    OwnDisplay() = default;
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    ~OwnDisplay();

    // The display's name (":N"); empty when Xvfb or openbox could not be started.
    QString start();

private:
    QProcess m_xvfb;
    QProcess m_openbox;
};

struct DisplayChoice {
    // The value for DISPLAY; empty: the offscreen platform.
    QString name;
    // Where the run happens, for the benchmark's output.
    QString where;
};

// DISPLAY when it is set, else a display `own` starts.
DisplayChoice chooseDisplay(OwnDisplay& own);

// For a benchmark that shows windows or draws text, before its application is made: the X
// display chooseDisplay() gives, with the xcb platform, or the offscreen platform when no X
// server can be had. Returns the choice, for the benchmark's output.
DisplayChoice useDisplay(OwnDisplay& own);

} // namespace bench
