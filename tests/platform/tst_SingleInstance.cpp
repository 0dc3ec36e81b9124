// One running program per data folder: the lock, and a real second start of the program.
#include "platform/core/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#ifndef TOLVASTER_PROGRAM
#error "TOLVASTER_PROGRAM must name the built program"
#endif

class tst_SingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void secondLockInSameFolderIsNotFirst();
    void lockIsFreeAgainAfterFirstEnds();
    void otherDataFolderHasItsOwnLock();
    void lockThatCannotBeMadeDoesNotKeepTheProgramOut();
    void secondStartOfProgramEndsAtOnce();
    void programHoldsLockWhileRunningAndCrashDoesNotBlock();

private:
    QProcessEnvironment programEnvironment() const;

    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_previousHome;
};

void tst_SingleInstance::init() {
    // Every test function has a data folder of its own, shared with the programs it starts.
    m_previousHome = qgetenv("TOLVASTER_HOME");
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("TOLVASTER_HOME", QFile::encodeName(m_home->path()));
}

void tst_SingleInstance::cleanup() {
    qputenv("TOLVASTER_HOME", m_previousHome);
    m_home.reset();
}

QProcessEnvironment tst_SingleInstance::programEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLVASTER_HOME"), m_home->path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

void tst_SingleInstance::secondLockInSameFolderIsNotFirst() {
    SingleInstance first;
    QVERIFY(first.isFirst());
    SingleInstance second;
    QVERIFY(!second.isFirst());
    // The first keeps its lock while a second has tried.
    SingleInstance third;
    QVERIFY(!third.isFirst());
}

void tst_SingleInstance::lockIsFreeAgainAfterFirstEnds() {
    auto first = std::make_unique<SingleInstance>();
    QVERIFY(first->isFirst());
    {
        SingleInstance refused;
        QVERIFY(!refused.isFirst());
    }
    first.reset();
    // A refused try does not take or keep the lock.
    SingleInstance next;
    QVERIFY(next.isFirst());
}

void tst_SingleInstance::otherDataFolderHasItsOwnLock() {
    SingleInstance first;
    QVERIFY(first.isFirst());
    QTemporaryDir other;
    qputenv("TOLVASTER_HOME", QFile::encodeName(other.path()));
    SingleInstance elsewhere;
    QVERIFY(elsewhere.isFirst());
}

void tst_SingleInstance::lockThatCannotBeMadeDoesNotKeepTheProgramOut() {
    const QString name = QStringLiteral("missing-folder/tolvaster.lock");
    QVERIFY(!QFileInfo::exists(QFileInfo(SingleInstance::lockPath(name)).path()));
    SingleInstance first(name);
    QVERIFY(first.isFirst());
}

void tst_SingleInstance::secondStartOfProgramEndsAtOnce() {
    SingleInstance running;
    QVERIFY(running.isFirst());

    QProcess second;
    second.setProcessEnvironment(programEnvironment());
    QElapsedTimer clock;
    clock.start();
    second.start(QStringLiteral(TOLVASTER_PROGRAM), {});
    QVERIFY2(second.waitForStarted(10000), qPrintable(second.errorString()));
    const bool ended = second.waitForFinished(20000);
    if (!ended) {
        second.kill();
        second.waitForFinished();
    }
    QVERIFY2(ended, "the second start kept running");
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    // It ended silently, before opening any database.
    QCOMPARE(second.readAllStandardOutput(), QByteArray());
    QVERIFY(!QFile::exists(QDir(m_home->path()).filePath(QStringLiteral("Tolvaster.db"))));
    // The running instance keeps its lock.
    SingleInstance third;
    QVERIFY(!third.isFirst());
}

void tst_SingleInstance::programHoldsLockWhileRunningAndCrashDoesNotBlock() {
    const QString lockPath = SingleInstance::lockPath(QStringLiteral("tolvaster.lock"));
    QVERIFY(!QFile::exists(lockPath));

    QProcess program;
    program.setProcessEnvironment(programEnvironment());
    program.start(QStringLiteral(TOLVASTER_PROGRAM), {});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    // Without a lock held the program really starts: it takes the lock and creates its database.
    QTRY_VERIFY_WITH_TIMEOUT(
        QFile::exists(QDir(m_home->path()).filePath(QStringLiteral("Tolvaster.db"))), 20000);
    QVERIFY(QFile::exists(lockPath));
    QVERIFY(!program.waitForFinished(1000));
    {
        SingleInstance whileRunning;
        QVERIFY(!whileRunning.isFirst());
    }

    // A program that dies without cleaning up leaves its lock file behind, which must not
    // keep the next start out.
    program.kill();
    QVERIFY(program.waitForFinished(10000));
    QVERIFY(QFile::exists(lockPath));
    SingleInstance afterCrash;
    QVERIFY(afterCrash.isFirst());
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
