// Start-up to the first paint of the main window, for the program and for an empty MDI window
// built with the same flags, started in turns under a real X server and window manager; prints
// the medians and the program's time as a ratio to the empty window's.
//
// Each program is started as it is, with the first-paint probe preloaded, in a data folder
// whose databases already exist. Without DISPLAY an Xvfb of 1600 x 1000 with openbox is
// started for the run; only when that cannot be had are the programs measured offscreen.
#include "BenchDisplay.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <time.h>

namespace {

qint64 monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Program {
    const char* name;
    QString path;
    std::vector<double> ms;
};

// Starts the program and returns the milliseconds to its first paint; nullopt on failure.
std::optional<double> firstPaintMs(const QString& path, const QProcessEnvironment& base,
                                   const QString& stampFile) {
    QFile::remove(stampFile);
    QProcessEnvironment env = base;
    env.insert(QStringLiteral("BENCH_FIRST_PAINT_FILE"), stampFile);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 t0 = monotonicNs();
    p.start(path, {});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(1000);
        return std::nullopt;
    }
    QFile stamp(stampFile);
    if (!stamp.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qint64 t1 = stamp.readAll().toLongLong(&ok);
    return ok ? std::optional<double>((t1 - t0) / 1e6) : std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 31;
    if (argc > 1)
        runs = std::max(1, QByteArray(argv[1]).toInt());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // a real window on an X server
    bench::OwnDisplay own;
    const bench::DisplayChoice display = bench::chooseDisplay(own);
    const QString& where = display.where;
    if (display.name.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        env.insert(QStringLiteral("DISPLAY"), display.name);

    QTemporaryDir folder;
    const QString home = folder.filePath(QStringLiteral("home"));
    const QString config = folder.filePath(QStringLiteral("config"));
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    for (const QString& d : {home, config, runtime})
        QDir().mkpath(d);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("TOLVASTER_HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(BENCH_FIRST_PAINT_PROBE));
    const QString stamp = folder.filePath(QStringLiteral("first-paint"));

    Program programs[] = {{"empty_mdi_window", QStringLiteral(BENCH_EMPTY_MDI_WINDOW), {}},
                          {"tolvaster", QStringLiteral(BENCH_TOLVASTER), {}}};
    // One start of each first: the program creates its databases on its first start.
    for (Program& p : programs) {
        if (!firstPaintMs(p.path, env, stamp)) {
            std::fprintf(stderr, "bench_startup: %s did not report its first paint\n", p.name);
            return 1;
        }
    }
    std::vector<double> ratios;
    for (int i = 0; i < runs; ++i) {
        double pair[2];
        for (int k = 0; k < 2; ++k) {
            // Turn about, so that neither program always starts after the other.
            const int which = (i % 2) ? 1 - k : k;
            const std::optional<double> ms = firstPaintMs(programs[which].path, env, stamp);
            if (!ms) {
                std::fprintf(stderr, "bench_startup: %s did not report its first paint\n",
                             programs[which].name);
                return 1;
            }
            programs[which].ms.push_back(*ms);
            pair[which] = *ms;
        }
        ratios.push_back(pair[1] / pair[0]);
    }

    std::printf("Start-up to the first paint, %d runs each, on %s\n", runs, qPrintable(where));
    std::printf("%-44s %12s\n", "Benchmark", "median");
    for (const Program& p : programs)
        std::printf("BM_StartupToFirstPaint/%-20s %9.1f ms\n", p.name, median(p.ms));
    const double ratio = median(programs[1].ms) / median(programs[0].ms);
    std::printf("BM_StartupToFirstPaint/ratio                %9.3f    (goal: at most 1.10)\n",
                ratio);
    std::printf("BM_StartupToFirstPaint/ratio_of_pairs       %9.3f    (median of the runs' "
                "ratios)\n",
                median(ratios));
    return 0;
}
