// A main database that cannot be written: the user is told once, edits stay until they are
// given up, and every way out of the program still closes it.
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "platform/core/Database.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "volume/core/VolumeSheet.h"
#include "volume/ui/VolumeWindows.h"
#include "volume/ui/frmVolume.h"
#include "workbench/core/CurrentProduct.h"
#include "workbench/core/MainDatabase.h"
#include "workbench/core/ProductRepository.h"
#include "workbench/ui/frmMain.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kProduct = QStringLiteral("O'Neil");

// Reads the whole main database file, or gives an empty array when it cannot be opened; comparing
// the bytes before and after an action shows whether anything reached the file.
QByteArray fileBytes() {
    QFile f(mainDatabase::filePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_ReadOnlyDatabase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void userIsToldOnce();
    void everyWayOutCloses_data();
    void everyWayOutCloses();

private:
    frmVolume* openVolumeWithEdit();

    frmMain* m_main = nullptr;
};

void tst_ReadOnlyDatabase::initTestCase() {
    applyProgramStyle();
    installKeyboardRules();
    registerVolumeWindows(WindowRegistry::instance());
}

// The product and its section are written while the database is still writable, and only then is
// it reopened read-only, so every test starts with data it cannot change.
void tst_ReadOnlyDatabase::init() {
    testDatabase::openFresh();
    testDatabase::addProduct(kProduct, 3, 2, 0.001, 10);
    testDatabase::addSquareSection(kProduct);
    currentProduct() = toCurrentProduct(*ProductRepository().find(kProduct));
    testDatabase::reopenReadOnly();
}

// Deferred deletes are flushed before the database closes, so windows that were closed with
// deleteLater are really gone by then.
void tst_ReadOnlyDatabase::cleanup() {
    delete m_main;
    m_main = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    currentProduct() = {};
    testDatabase::close();
}

// The notice must name the file and say read-only, and working it out must leave the file's bytes
// as they were; once the database is opened normally, the notice is empty.
void tst_ReadOnlyDatabase::userIsToldOnce() {
    const QByteArray before = fileBytes();
    const QString notice = mainDatabase::readOnlyNotice();
    QVERIFY2(notice.contains(mainDatabase::filePath()), qPrintable(notice));
    QVERIFY2(notice.contains(QStringLiteral("read-only")), qPrintable(notice));
    // Finding it out wrote nothing.
    QCOMPARE(fileBytes(), before);

    testDatabase::close();
    mainDatabase::open();
    QCOMPARE(mainDatabase::readOnlyNotice(), QString());
}

// Returns null when the main window is never exposed or when the sheet refuses the edit, so the
// caller's QVERIFY stops the test; after this edit of 20 to row 0's height, that row's volume
// reads 2000.
frmVolume* tst_ReadOnlyDatabase::openVolumeWithEdit() {
    m_main = new frmMain;
    m_main->show();
    if (!QTest::qWaitForWindowExposed(m_main))
        return nullptr;
    m_main->showModule(windowNames::frmVolume);
    auto* volume = WindowRegistry::instance().loadedAs<frmVolume>(windowNames::frmVolume);
    if (volume && !volume->sheet()->userEdit(0, volume::Height, QStringLiteral("20")))
        return nullptr;
    return volume;
}

// The first three ways close the main window and so end the program; the last two close only the
// volume window, so the main window stays visible.
void tst_ReadOnlyDatabase::everyWayOutCloses_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("programEnds");
    QTest::newRow("File > Exit") << "mnuExit" << true;
    QTest::newRow("toolbar Exit") << "exit" << true;
    QTest::newRow("main window's close box") << "main" << true;
    QTest::newRow("volume window's close box") << "frame" << false;
    QTest::newRow("volume window's Exit") << "cmdExit" << false;
}

void tst_ReadOnlyDatabase::everyWayOutCloses() {
    QFETCH(QString, way);
    QFETCH(bool, programEnds);
    ScriptedMessages none;
    frmVolume* volume = openVolumeWithEdit();
    QVERIFY(volume);
    VERIFY_MESSAGES(none);
    const QByteArray before = fileBytes();
    // Each way names one route out: a menu action, a toolbar button, the main window's close, the
    // volume window's frame, or the volume window's own Exit button.
    auto leave = [&] {
        if (way == QLatin1String("mnuExit"))
            m_main->findChild<QAction*>(way)->trigger();
        else if (way == QLatin1String("exit"))
            m_main->toolbarButton(way)->trigger();
        else if (way == QLatin1String("main"))
            m_main->close();
        else if (way == QLatin1String("frame"))
            WindowRegistry::instance().frameOf(volume)->close();
        else
            QTest::mouseClick(volume->findChild<QPushButton*>(way), Qt::LeftButton);
    };
    // The same question is expected for all five ways, so whichever route is taken, the volume
    // window is the one that asks.
    const QString question = QStringLiteral("The database is read-only, so the changes to "
                                            "station 2 of the product \"O'Neil\" cannot be saved.");

    // No: nothing closes, and the edit is still there.
    ScriptedMessages boxes;
    boxes.expect(question, msg::Answer::No);
    leave();
    VERIFY_MESSAGES(boxes);
    // Exactly one box was shown, and it offered Yes and No, so the user could keep the edit.
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(int(boxes.shown.last().buttons), int(msg::Buttons::YesNo));
    QVERIFY(m_main->isVisible());
    QCOMPARE(WindowRegistry::instance().loaded(windowNames::frmVolume), volume);
    QVERIFY(volume->sheet()->hasUnsavedChanges());
    QCOMPARE(volume->sheet()->rows().at(0).volume, std::optional<double>(2000));

    // Yes: the edit is given up and the way out is taken.
    boxes.expect(question, msg::Answer::Yes);
    leave();
    VERIFY_MESSAGES(boxes);
    QCOMPARE(boxes.shown.size(), 2);
    // The closed volume window may only be scheduled for deletion, so deferred deletes are flushed
    // before the registry is asked for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(WindowRegistry::instance().loaded(windowNames::frmVolume), nullptr);
    QCOMPARE(m_main->isVisible(), !programEnds);
    // Even after Yes, the file's bytes are unchanged: the edit was dropped, not written.
    QCOMPARE(fileBytes(), before);
}

QTEST_MAIN(tst_ReadOnlyDatabase)
#include "tst_ReadOnlyDatabase.moc"
