// One running program per data folder: the lock, the request to come forward, and real starts
// of the program.
#include "platform/core/LocalChannel.h"
#include "platform/core/SingleInstance.h"
#include "platform/ui/BringForward.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef TOLVASTER_PROGRAM
#error "TOLVASTER_PROGRAM must name the built program"
#endif

namespace {

// Whether a process other than this one could take the lock on the file now. The check runs
// in a forked child, since this process's own locks never keep itself out.
bool anotherProcessCanLock(const QString& lockPath) {
    const QByteArray path = QFile::encodeName(lockPath);
    const pid_t child = ::fork();
    if (child == 0) {
        const int file = ::open(path.constData(), O_RDWR);
        flock range{};
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        ::_exit(file >= 0 && ::fcntl(file, F_SETLK, &range) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A child forked from this process that never executes another program and stays until killed.
pid_t forkIdleChild() {
    const pid_t child = ::fork();
    if (child == 0) {
        for (;;)
            ::pause();
    }
    return child;
}

void endChild(pid_t child) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

bool waitForDatabase(const QString& home) {
    const QString db = QDir(home).filePath(QStringLiteral("Tolvaster.db"));
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(db) && clock.elapsed() < 30000)
        QTest::qWait(50);
    return QFile::exists(db);
}

} // namespace

class tst_SingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void secondLockInSameFolderIsNotFirst();
    void lockIsFreeAgainAfterFirstEnds();
    void otherDataFolderHasItsOwnLock();
    void everySpellingOfTheFolderMeetsOneLock_data();
    void everySpellingOfTheFolderMeetsOneLock();
    void lockThatCannotBeMadeDoesNotKeepTheProgramOut();
    void forkedChildKeepsNeitherLockNorChannel();
    void programStartedFromTheFirstDoesNotKeepTheLock();
    void onlyTheFixedRequestIsAnswered_data();
    void onlyTheFixedRequestIsAnswered();
    void otherUsersAreNotAnswered();
    void bringForwardRestoresTheWindow_data();
    void bringForwardRestoresTheWindow();
    void secondStartOfProgramBringsTheFirstForward();
    void secondStartReachesTheRunningProgram_data();
    void secondStartReachesTheRunningProgram();
    void secondStartSaysSoWhenTheProgramDoesNotAnswer();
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
    SingleInstance third;
    QVERIFY(!third.isFirst());
    // The refused tries in this process have not dropped the first one's lock.
    QVERIFY(!anotherProcessCanLock(SingleInstance::lockPath(m_home->path())));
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
    QVERIFY(anotherProcessCanLock(SingleInstance::lockPath(m_home->path())));
    SingleInstance next;
    QVERIFY(next.isFirst());
}

void tst_SingleInstance::otherDataFolderHasItsOwnLock() {
    SingleInstance first;
    QVERIFY(first.isFirst());
    QTemporaryDir other;
    SingleInstance elsewhere(other.path());
    QVERIFY(elsewhere.isFirst());
}

void tst_SingleInstance::everySpellingOfTheFolderMeetsOneLock_data() {
    QTest::addColumn<QString>("spelling"); // relative to the data folder's parent
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("a symbolic link") << QString() << true;
    QTest::newRow("a relative path") << QStringLiteral("./%1/") << false;
    QTest::newRow("a detour") << QStringLiteral("%1/../%1") << false;
}

void tst_SingleInstance::everySpellingOfTheFolderMeetsOneLock() {
    QFETCH(QString, spelling);
    QFETCH(bool, throughLink);
    SingleInstance first;
    QVERIFY(first.isFirst());
    const QFileInfo home(m_home->path());
    QTemporaryDir links;
    QString folder;
    if (throughLink) {
        folder = links.filePath(QStringLiteral("link-to-data"));
        QVERIFY(QFile::link(home.filePath(), folder));
    } else {
        folder = spelling.arg(home.fileName());
    }
    const QString workingDir = QDir::currentPath();
    QDir::setCurrent(home.path());
    SingleInstance second(folder);
    QDir::setCurrent(workingDir);
    QVERIFY(!second.isFirst());
    QCOMPARE(second.folder(), first.folder());
}

// A read-only folder, or one whose lock file cannot be opened, keeps nobody out.
void tst_SingleInstance::lockThatCannotBeMadeDoesNotKeepTheProgramOut() {
    QVERIFY(QDir(m_home->path()).mkdir(QStringLiteral("Tolvaster.lock")));
    SingleInstance first;
    QVERIFY(first.isFirst());
    QVERIFY(!first.listen());
}

// A child forked while the program holds the folder (as the desktop libraries fork a helper at
// start) and never executing another program holds neither the lock nor the channel once the
// program has ended: the next start is the folder's program, and a start after it reaches it.
void tst_SingleInstance::forkedChildKeepsNeitherLockNorChannel() {
    auto first = std::make_unique<SingleInstance>();
    QVERIFY(first->isFirst());
    QVERIFY(first->listen());
    const pid_t child = forkIdleChild();
    QVERIFY(child > 0);
    QVERIFY(!anotherProcessCanLock(SingleInstance::lockPath(m_home->path())));
    first.reset();
    QVERIFY(anotherProcessCanLock(SingleInstance::lockPath(m_home->path())));

    QProcess next;
    next.setProcessEnvironment(programEnvironment());
    next.start(QStringLiteral(TOLVASTER_PROGRAM), {});
    QVERIFY2(next.waitForStarted(10000), qPrintable(next.errorString()));
    const bool started = waitForDatabase(m_home->path());
    QProcess second;
    second.setProcessEnvironment(programEnvironment());
    second.start(QStringLiteral(TOLVASTER_PROGRAM), {});
    const bool secondEnded = second.waitForStarted(10000) && second.waitForFinished(20000);
    const QByteArray said = second.readAllStandardError();
    next.kill();
    next.waitForFinished(10000);
    endChild(child);
    QVERIFY(started);
    QVERIFY2(secondEnded && second.exitCode() == 0, said.constData());
}

// A program started while the lock is held (a calculator) does not hold it once the first has
// ended.
void tst_SingleInstance::programStartedFromTheFirstDoesNotKeepTheLock() {
    auto first = std::make_unique<SingleInstance>();
    QVERIFY(first->isFirst());
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
    first.reset();
    QVERIFY(anotherProcessCanLock(SingleInstance::lockPath(m_home->path())));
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
    QVERIFY(running.listen());
    QSignalSpy asked(&running, &SingleInstance::comeForwardAsked);

    const int client =
        localChannel::connectTo(SingleInstance::channelName(m_home->path(), ::getpid()));
    QVERIFY(client >= 0);
    const auto soon = [] { return localChannel::Clock::now() + std::chrono::seconds(5); };
    for (const QByteArray& piece : pieces) {
        QVERIFY(localChannel::sendAll(client, piece, soon()));
        QTest::qWait(50);
    }
    // What comes back before the program closes the connection, at the latest when its time
    // is up.
    QByteArray reply;
    bool ended = false;
    QElapsedTimer clock;
    clock.start();
    while (!ended && clock.elapsed() < 5000) {
        QTest::qWait(20);
        reply += localChannel::receive(client, localChannel::Clock::now(), &ended);
    }
    localChannel::close(client);
    QVERIFY(ended);
    QCOMPARE(reply, answered ? QByteArray(SingleInstance::kConfirmed) : QByteArray());
    QCOMPARE(asked.size(), answered ? 1 : 0);
}

// The channel's name is no file, so any local user could connect to it: the program answers
// its own user alone.
void tst_SingleInstance::otherUsersAreNotAnswered() {
    if (::getuid() != 0)
        QSKIP("only the superuser can ask as another user");
    SingleInstance running;
    QVERIFY(running.listen());
    QSignalSpy asked(&running, &SingleInstance::comeForwardAsked);
    const QByteArray name = SingleInstance::channelName(m_home->path(), ::getpid());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    // The child makes system calls only: it is a copy of a process that has threads.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (client < 0 || ::connect(client, reinterpret_cast<sockaddr*>(&address), length) != 0)
            ::_exit(3);
        const char* request = SingleInstance::kComeForward;
        if (::send(client, request, std::strlen(request), MSG_NOSIGNAL) < 0)
            ::_exit(4);
        ::alarm(10);
        char reply[8];
        // Dropped unanswered: the connection ends (or is reset) with nothing read.
        ::_exit(::recv(client, reply, sizeof reply, 0) <= 0 ? 0 : 1);
    }
    int status = -1;
    QElapsedTimer clock;
    clock.start();
    while (::waitpid(child, &status, WNOHANG) != child && clock.elapsed() < 15000)
        QTest::qWait(20);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(asked.size(), 0);
}

void tst_SingleInstance::bringForwardRestoresTheWindow_data() {
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("withDialog");
    QTest::addColumn<bool>("modal");
    QTest::newRow("minimised") << true << false << false;
    QTest::newRow("minimised, with a modal dialog open") << true << true << true;
    QTest::newRow("minimised, with a dialog of its own open") << true << true << false;
    QTest::newRow("behind another window") << false << false << false;
}

void tst_SingleInstance::bringForwardRestoresTheWindow() {
    QFETCH(bool, minimised);
    QFETCH(bool, withDialog);
    QFETCH(bool, modal);
    QMainWindow window;
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDialog dialog(&window);
    QLineEdit field(&dialog);
    if (withDialog) {
        dialog.setModal(modal);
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
    // Typed keys go to the dialog, not to the window behind it.
    if (withDialog)
        QTRY_COMPARE(QApplication::focusWidget(), &field);
}

// The program started again while one runs minimised: the running one is restored and the
// new one ends at once, without opening any database.
void tst_SingleInstance::secondStartOfProgramBringsTheFirstForward() {
    SingleInstance running;
    QVERIFY(running.isFirst());
    QVERIFY(running.listen());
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
    second.start(QStringLiteral(TOLVASTER_PROGRAM), {});
    QVERIFY2(second.waitForStarted(10000), qPrintable(second.errorString()));
    // The test's own event loop answers the request while the second start waits.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(asked, 1);
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isMaximized());
    QCOMPARE(second.readAllStandardOutput(), QByteArray());
    QVERIFY(!QFile::exists(QDir(m_home->path()).filePath(QStringLiteral("Tolvaster.db"))));
    SingleInstance third;
    QVERIFY(!third.isFirst());
}

void tst_SingleInstance::secondStartReachesTheRunningProgram_data() {
    QTest::addColumn<QString>("home");    // the second start's data folder: %1 the real one
    QTest::addColumn<QString>("runtime"); // the second start's runtime folder, "" as the first's
    QTest::addColumn<bool>("longRuntimeForBoth");
    QTest::newRow("the same names") << QStringLiteral("%1") << QString() << false;
    QTest::newRow("through a symbolic link") << QStringLiteral("link") << QString() << false;
    QTest::newRow("by a relative path") << QStringLiteral("relative") << QString() << false;
    QTest::newRow("with another runtime folder")
        << QStringLiteral("%1") << QStringLiteral("other-runtime") << false;
    QTest::newRow("a runtime folder of 110 characters")
        << QStringLiteral("%1") << QString() << true;
}

// A second start of the program, however it names the data folder and wherever its runtime
// folder is, reaches the one already running and ends: one program on the folder.
void tst_SingleInstance::secondStartReachesTheRunningProgram() {
    QFETCH(QString, home);
    QFETCH(QString, runtime);
    QFETCH(bool, longRuntimeForBoth);
    QTemporaryDir place;
    QProcessEnvironment env = programEnvironment();
    if (longRuntimeForBoth) {
        QString folder = place.path() + QLatin1Char('/');
        folder += QString(110 - folder.size(), QLatin1Char('r'));
        QCOMPARE(folder.size(), 110);
        QVERIFY(QDir().mkpath(folder));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    }
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(TOLVASTER_PROGRAM), {});
    QVERIFY2(first.waitForStarted(10000), qPrintable(first.errorString()));
    QVERIFY(waitForDatabase(m_home->path()));

    QProcessEnvironment secondEnv = env;
    QProcess second;
    const QFileInfo realHome(m_home->path());
    if (home == QLatin1String("link")) {
        const QString link = place.filePath(QStringLiteral("data-link"));
        QVERIFY(QFile::link(realHome.filePath(), link));
        secondEnv.insert(QStringLiteral("TOLVASTER_HOME"), link);
    } else if (home == QLatin1String("relative")) {
        second.setWorkingDirectory(realHome.path());
        secondEnv.insert(QStringLiteral("TOLVASTER_HOME"), realHome.fileName());
    }
    if (!runtime.isEmpty()) {
        const QString folder = place.filePath(runtime);
        QVERIFY(QDir().mkpath(folder));
        secondEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    }
    second.setProcessEnvironment(secondEnv);
    second.start(QStringLiteral(TOLVASTER_PROGRAM), {});
    QVERIFY2(second.waitForStarted(10000), qPrintable(second.errorString()));
    const bool ended = second.waitForFinished(20000);
    const QByteArray said = second.readAllStandardError();
    if (!ended)
        second.kill();
    QVERIFY2(ended, said.constData());
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QVERIFY2(second.exitCode() == 0, said.constData());
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(10000);
}

// While the running program cannot answer (stopped, or hanging), a second start does not end
// without a word: it says so in a box (and in its log), and ends with a failure.
void tst_SingleInstance::secondStartSaysSoWhenTheProgramDoesNotAnswer() {
    QProcess first;
    first.setProcessEnvironment(programEnvironment());
    first.start(QStringLiteral(TOLVASTER_PROGRAM), {});
    QVERIFY2(first.waitForStarted(10000), qPrintable(first.errorString()));
    QVERIFY(waitForDatabase(m_home->path()));
    // Listening: the channel of the process takes connections.
    const QByteArray channel = SingleInstance::channelName(m_home->path(), first.processId());
    int probe = -1;
    QTRY_VERIFY_WITH_TIMEOUT((probe = localChannel::connectTo(channel)) >= 0, 20000);
    localChannel::close(probe);
    ::kill(static_cast<pid_t>(first.processId()), SIGSTOP);

    QProcess second;
    second.setProcessEnvironment(programEnvironment());
    second.start(QStringLiteral(TOLVASTER_PROGRAM), {});
    QVERIFY2(second.waitForStarted(10000), qPrintable(second.errorString()));
    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    while (!said.contains("does not answer") && clock.elapsed() < 20000) {
        second.waitForReadyRead(200);
        said += second.readAllStandardError();
    }
    // The box is open and waits for the user: the second start has not ended silently.
    const bool stillAsking = second.state() == QProcess::Running;
    second.kill();
    second.waitForFinished(10000);
    ::kill(static_cast<pid_t>(first.processId()), SIGCONT);
    first.kill();
    first.waitForFinished(10000);
    QVERIFY2(said.contains("A Tolvaster is already running on this data folder"), said.constData());
    QVERIFY(stillAsking);
}

void tst_SingleInstance::programHoldsLockWhileRunningAndCrashDoesNotBlock() {
    const QString lockPath = SingleInstance::lockPath(m_home->path());

    QProcess program;
    program.setProcessEnvironment(programEnvironment());
    program.start(QStringLiteral(TOLVASTER_PROGRAM), {});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    // Without a lock held the program really starts: it takes the lock and creates its database.
    QVERIFY(waitForDatabase(m_home->path()));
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
