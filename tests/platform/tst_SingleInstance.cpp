// One running program per data folder: the lock, the request to come forward, and a real
// second start of the program.
#include "platform/core/SingleInstance.h"
#include "platform/ui/BringForward.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMainWindow>
#include <QProcess>
#include <QSignalSpy>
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
    void programStartedFromTheFirstDoesNotKeepTheLock();
    void onlyTheFixedRequestIsAnswered_data();
    void onlyTheFixedRequestIsAnswered();
    void socketIsTheUsersAlone();
    void bringForwardRestoresTheWindow_data();
    void bringForwardRestoresTheWindow();
    void secondStartOfProgramBringsTheFirstForward();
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

// A program started while the lock is held (as the desktop libraries start the session bus's
// launcher) does not hold it once the first has ended.
void tst_SingleInstance::programStartedFromTheFirstDoesNotKeepTheLock() {
    auto first = std::make_unique<SingleInstance>();
    QVERIFY(first->isFirst());
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
    first.reset();
    {
        SingleInstance next;
        QVERIFY(next.isFirst());
    }
    child.kill();
    child.waitForFinished(10000);
}

void tst_SingleInstance::onlyTheFixedRequestIsAnswered_data() {
    QTest::addColumn<QList<QByteArray>>("pieces"); // written one after another
    QTest::addColumn<bool>("answered");
    const QByteArray request(SingleInstance::kComeForward);
    QTest::newRow("the request") << QList<QByteArray>{request} << true;
    QTest::newRow("the request in two pieces")
        << QList<QByteArray>{request.left(5), request.mid(5)} << true;
    QTest::newRow("other text") << QList<QByteArray>{QByteArrayLiteral("rm -rf ~\n")} << false;
    QTest::newRow("the request and more")
        << QList<QByteArray>{request + QByteArrayLiteral("open /etc/passwd\n")} << false;
    QTest::newRow("the request without its end") << QList<QByteArray>{request.chopped(1)} << false;
    QTest::newRow("nothing") << QList<QByteArray>{} << false;
}

// The running program answers one fixed request and reads nothing else; a connection that
// sends anything else, or nothing, is dropped.
void tst_SingleInstance::onlyTheFixedRequestIsAnswered() {
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, answered);
    SingleInstance running;
    QVERIFY(running.isFirst());
    QSignalSpy asked(&running, &SingleInstance::comeForwardAsked);

    QLocalSocket client;
    client.connectToServer(SingleInstance::socketPath(QStringLiteral("tolvaster.lock")));
    QVERIFY(client.waitForConnected(5000));
    QByteArray reply;
    connect(&client, &QLocalSocket::readyRead, &client, [&] { reply += client.readAll(); });
    for (const QByteArray& piece : pieces) {
        client.write(piece);
        client.flush();
        QTest::qWait(50);
    }
    if (answered) {
        QTRY_COMPARE(asked.size(), 1);
        QTRY_COMPARE(reply, QByteArray(SingleInstance::kConfirmed));
    } else {
        // Dropped unanswered, at the latest when its time is up.
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 5000);
        QCOMPARE(asked.size(), 0);
        QCOMPARE(reply, QByteArray());
    }
}

void tst_SingleInstance::socketIsTheUsersAlone() {
    SingleInstance running;
    QVERIFY(running.isFirst());
    const QFileInfo socket(SingleInstance::socketPath(QStringLiteral("tolvaster.lock")));
    QVERIFY(socket.exists());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(socket.permissions() & others, QFile::Permissions());
}

void tst_SingleInstance::bringForwardRestoresTheWindow_data() {
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("withDialog");
    QTest::newRow("minimised") << true << false;
    QTest::newRow("minimised, with a dialog open") << true << true;
    QTest::newRow("behind another window") << false << false;
}

void tst_SingleInstance::bringForwardRestoresTheWindow() {
    QFETCH(bool, minimised);
    QFETCH(bool, withDialog);
    QMainWindow window;
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDialog dialog(&window);
    if (withDialog) {
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    if (minimised) {
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
    }

    bringForward(&window);
    QTRY_VERIFY(!window.isMinimized());
    QVERIFY(window.isMaximized());
    QWidget* expected = withDialog ? static_cast<QWidget*>(&dialog) : &window;
    QTRY_COMPARE(QApplication::activeWindow(), expected);
}

// The program started again while one runs minimised: the running one is restored and the
// new one ends at once, without opening any database.
void tst_SingleInstance::secondStartOfProgramBringsTheFirstForward() {
    SingleInstance running;
    QVERIFY(running.isFirst());
    QMainWindow window;
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    int asked = 0;
    connect(&running, &SingleInstance::comeForwardAsked, &window, [&] {
        ++asked;
        bringForward(&window);
    });

    QProcess second;
    second.setProcessEnvironment(programEnvironment());
    QElapsedTimer clock;
    clock.start();
    second.start(QStringLiteral(TOLVASTER_PROGRAM), {});
    QVERIFY2(second.waitForStarted(10000), qPrintable(second.errorString()));
    // The test's own event loop answers the request while the second start waits.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(asked, 1);
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isMaximized());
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

QTEST_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
