// Loaded into a program with LD_PRELOAD by bench_startup: when the program's first top-level
// window has painted and flushed its first exposure, writes the monotonic clock (ns) to the file
// named by BENCH_FIRST_PAINT_FILE and ends the program. The program itself is not changed.
// Under callgrind the costs up to that moment are dumped as their own part ("first paint").
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWindow>

#include <time.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

qint64 monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QString file) : m_file(std::move(file)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_done || event->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || window->type() != Qt::Window)
            return false;
        // The window paints the exposed area into its backing store and flushes it to the
        // server before event() returns.
        watched->event(event);
        if (!window->isExposed())
            return true;
        m_done = true;
        const qint64 now = monotonicNs();
        CALLGRIND_DUMP_STATS_AT("first paint");
        QFile out(m_file);
        if (out.open(QIODevice::WriteOnly))
            out.write(QByteArray::number(now));
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return true;
    }

private:
    QString m_file;
    bool m_done = false;
};

void installProbe() {
    const QString file = qEnvironmentVariable("BENCH_FIRST_PAINT_FILE");
    if (file.isEmpty())
        return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(file));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
