#include "BenchDisplay.h"

#include <QByteArray>
#include <QThread>

namespace bench {

OwnDisplay::~OwnDisplay() {
    for (QProcess* p : {&m_openbox, &m_xvfb}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(1000);
        }
    }
}

QString OwnDisplay::start() {
    m_xvfb.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    if (!m_xvfb.waitForStarted(5000))
        return {};
    QByteArray number;
    while (!number.contains('\n') && m_xvfb.waitForReadyRead(10000))
        number += m_xvfb.readAllStandardOutput();
    bool ok = false;
    const int n = number.trimmed().toInt(&ok);
    if (!ok)
        return {};
    const QString display = QStringLiteral(":%1").arg(n);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    m_openbox.setProcessEnvironment(env);
    m_openbox.start(QStringLiteral("openbox"), {});
    if (!m_openbox.waitForStarted(5000))
        return {};
    QThread::msleep(1000); // openbox takes the screen
    return display;
}

DisplayChoice chooseDisplay(OwnDisplay& own) {
    if (const QString set = qEnvironmentVariable("DISPLAY"); !set.isEmpty())
        return {set, QStringLiteral("the X server at DISPLAY=%1").arg(set)};
    if (const QString started = own.start(); !started.isEmpty())
        return {started, QStringLiteral("its own Xvfb %1 (1600x1000) with openbox").arg(started)};
    return {{}, QStringLiteral("the offscreen platform: no X server could be started")};
}

DisplayChoice useDisplay(OwnDisplay& own) {
    const DisplayChoice display = chooseDisplay(own);
    if (!display.name.isEmpty()) {
        qputenv("DISPLAY", display.name.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return display;
}

} // namespace bench
