// The main window: toolbar and menus, its normal rectangle in the settings, the manual, and
// the doors to the design-flow window and the operation list.
#include "ScriptedMessages.h"
#include "ShellFixture.h"
#include "TestDatabase.h"
#include "platform/core/AppSettings.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Database.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/core/MainDatabase.h"
#include "workbench/ui/frmFlowchart.h"
#include "workbench/ui/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSqlRecord>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace shell;
using Key = AppSettings::Key;

namespace {

QSettings store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tolvaster"),
                     QStringLiteral("Tolvaster"));
}

void clearSettings() {
    QSettings s = store();
    s.clear();
    s.sync();
}

void storeText(const QString& key, const QString& text) {
    QSettings s = store();
    s.setValue(QStringLiteral("Settings/") + key, text);
    s.sync();
}

QRect twipsRect(double left, double top, double width, double height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

QRect available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

double twipsOf(int px) {
    return px * 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
}

QString savedRect() {
    return QStringLiteral("%1, %2, %3 x %4")
        .arg(AppSettings::read(Key::MainLeft))
        .arg(AppSettings::read(Key::MainTop))
        .arg(AppSettings::read(Key::MainWidth))
        .arg(AppSettings::read(Key::MainHeight));
}

QString rectInTwips(const QRect& r) {
    auto t = [](int px) { return static_cast<float>(twipsOf(px)); };
    return QStringLiteral("%1, %2, %3 x %4")
        .arg(t(r.left()))
        .arg(t(r.top()))
        .arg(t(r.width()))
        .arg(t(r.height()));
}

} // namespace

class tst_frmMain : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartCreatesMainDatabase();
    void toolbarButtons();
    void popupMenusNeverOnMenuBar();
    void barsOfferNoMenuToHideThem();
    void restoresNormalRectangle_data();
    void restoresNormalRectangle();
    void closingSavesRectangle_data();
    void closingSavesRectangle();
    void helpWithoutManual_data();
    void helpWithoutManual();
    void menuDoors_data();
    void menuDoors();
    void loadPressureDoorPlacesListEveryTime();

private:
    void makeAlphaCurrent();
    frmMain* m_main = nullptr;
};

void tst_frmMain::initTestCase() {
    applyProgramStyle();
    installKeyboardRules();
    registerStandInWindows();
}

void tst_frmMain::init() {
    clearSettings();
    testDatabase::openFresh();
    testDatabase::addProduct(QStringLiteral("Alpha"));
    currentProduct() = CurrentProduct{};
}

void tst_frmMain::cleanup() {
    delete m_main;
    m_main = nullptr;
    settle();
    currentProduct() = CurrentProduct{};
    testDatabase::close();
    QDir(dataFolder::filePath(QStringLiteral("Tolva_Manual.pdf"))).removeRecursively();
}

void tst_frmMain::makeAlphaCurrent() {
    ScriptedMessages none;
    pressOk(flowchart(), frmFlowchart::VolumeCalculations, QStringLiteral("Alpha"));
    VERIFY_MESSAGES(none);
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Tolvaster - Alpha"));
    QVERIFY(WindowRegistry::instance().close(kVolume));
    settle();
}

void tst_frmMain::firstStartCreatesMainDatabase() {
    testDatabase::close();
    QVERIFY(QFile::remove(mainDatabase::filePath()));
    QSqlDatabase db = mainDatabase::open();
    QVERIFY(QFile::exists(QDir(dataFolder::path()).filePath(QStringLiteral("Tolvaster.db"))));

    database::Statement version = database::exec(db, QStringLiteral("PRAGMA user_version"));
    QVERIFY(version.next());
    QCOMPARE(version.value(0).toInt(), mainDatabase::kSchemaVersion);
    QVERIFY(mainDatabase::kSchemaVersion > 0);

    QStringList tables;
    database::Statement q = database::exec(
        db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (q.next())
        tables << q.value(0).toString();
    for (const char* t : {"LIB_CATEGORY", "LIB_PRODUCT", "LOAD_PRESS", "MATERIAL", "TORX",
                          "product_data", "shape_data", "shape_desc"})
        QVERIFY2(tables.contains(QLatin1String(t)), t);

    // The first three columns of product_data are read by position.
    const QSqlRecord columns = db.record(QStringLiteral("product_data"));
    QCOMPARE(columns.fieldName(0), QStringLiteral("name"));
    QCOMPARE(columns.fieldName(1), QStringLiteral("no_of_stations"));
    QCOMPARE(columns.fieldName(2), QStringLiteral("equalizing_station"));
}

void tst_frmMain::toolbarButtons() {
    m_main = new frmMain;
    m_main->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));

    auto* toolbar = m_main->findChild<QToolBar*>(QStringLiteral("tbMyToolbar"));
    QVERIFY(toolbar);
    QStringList shown;
    for (QAction* a : toolbar->actions()) {
        auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(a));
        QVERIFY2(button, qPrintable(a->objectName()));
        // The caption as the button shows it, blanks included.
        shown << a->objectName() + QLatin1String(" \"") + button->text() + QLatin1Char('"');
    }
    QCOMPARE(shown, QStringList({
                        QStringLiteral("menu \"     Menu    \""),
                        QStringLiteral("volume \"Volume\""),
                        QStringLiteral("load_press \" Load/Pressure \""),
                        QStringLiteral("library \"Library\""),
                        QStringLiteral("accuracy \"Design Factors\""),
                        QStringLiteral("tool \"Tool Design\""),
                        QStringLiteral("calculator \"Calculator\""),
                        QStringLiteral("exit \"Exit\""),
                    }));
    // No product at the first start: the module doors are closed although the modules exist.
    QVERIFY(WindowRegistry::instance().has(kVolume));
    QVERIFY(!m_main->toolbarButton(QStringLiteral("volume"))->isEnabled());
    QVERIFY(!m_main->toolbarButton(QStringLiteral("load_press"))->isEnabled());
    QVERIFY(m_main->toolbarButton(QStringLiteral("menu"))->isEnabled());
    QVERIFY(m_main->toolbarButton(QStringLiteral("exit"))->isEnabled());
}

void tst_frmMain::popupMenusNeverOnMenuBar() {
    m_main = new frmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));

    QStringList bar;
    for (QAction* a : m_main->menuBar()->actions())
        bar << a->text();
    QCOMPARE(bar, QStringList({QStringLiteral("&File"), QStringLiteral("&Window"),
                               QStringLiteral("&Help")}));

    for (const QString& name : {QStringLiteral("mnuCat"), QStringLiteral("mnuProd")}) {
        auto* menu = m_main->findChild<QMenu*>(name);
        QVERIFY2(menu, qPrintable(name));
        QVERIFY(!m_main->menuBar()->actions().contains(menu->menuAction()));
        QVERIFY(!menu->isVisible());
        QStringList items;
        for (QAction* a : menu->actions())
            items << a->text();
        QCOMPARE(items, QStringList({QStringLiteral("&Add"), QStringLiteral("&Rename"),
                                     QStringLiteral("&Delete")}));
    }
    QCOMPARE(m_main->mnuCat()->title(), QStringLiteral("Cat"));
    QCOMPARE(m_main->mnuProd()->title(), QStringLiteral("Prod"));
}

// A right-click on the toolbar's band or the menu bar opens nothing, so the toolbar cannot be
// hidden.
void tst_frmMain::barsOfferNoMenuToHideThem() {
    m_main = new frmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    auto* toolbar = m_main->findChild<QToolBar*>(QStringLiteral("tbMyToolbar"));
    QVERIFY(!m_main->createPopupMenu());

    for (QWidget* bar :
         {static_cast<QWidget*>(toolbar), static_cast<QWidget*>(m_main->menuBar())}) {
        // A menu that opens would wait for the user: note what it offered and close it.
        QStringList offered;
        QTimer::singleShot(0, bar, [&offered] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                for (QAction* a : popup->actions())
                    offered << a->text();
                offered << QStringLiteral("(a menu)");
                popup->close();
            }
        });
        const QPoint at(bar->width() - 4, bar->height() / 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &click);
        QCoreApplication::processEvents();
        QVERIFY2(offered.isEmpty(), qPrintable(bar->objectName() + QLatin1String(": ") +
                                               offered.join(QLatin1String(", "))));
        QVERIFY(toolbar->isVisible());
    }
}

void tst_frmMain::restoresNormalRectangle_data() {
    QTest::addColumn<QStringList>("stored"); // MainLeft, MainTop, MainWidth, MainHeight; "" none
    QTest::addColumn<QRect>("expectedTwips");

    QTest::newRow("first start") << QStringList{"", "", "", ""} << QRect(1000, 1000, 6500, 6500);
    QTest::newRow("saved rectangle")
        << QStringList{"2250", "1350", "9000", "6750"} << QRect(2250, 1350, 9000, 6750);
    QTest::newRow("saved with fractions")
        << QStringList{"1012.5", "997.5", "7200.75", "5000"} << QRect(1013, 998, 7201, 5000);
    QTest::newRow("text that is not a number")
        << QStringList{"abc", "1500", "", "1.2.3"} << QRect(1000, 1500, 6500, 6500);
    QTest::newRow("far off the screen")
        << QStringList{"900000", "-900000", "7000", "5000"} << QRect(900000, -900000, 7000, 5000);
    QTest::newRow("larger than the screen")
        << QStringList{"0", "0", "90000", "90000"} << QRect(0, 0, 90000, 90000);
}

void tst_frmMain::restoresNormalRectangle() {
    QFETCH(QStringList, stored);
    QFETCH(QRect, expectedTwips);

    const char* keys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    for (int i = 0; i < 4; ++i)
        if (!stored[i].isEmpty())
            storeText(QLatin1String(keys[i]), stored[i]);

    m_main = new frmMain;
    const QRect wanted = twipsRect(expectedTwips.left(), expectedTwips.top(), expectedTwips.width(),
                                   expectedTwips.height());
    const QRect screen = available();
    if (screen.contains(wanted)) {
        QCOMPARE(m_main->geometry(), wanted);
    } else {
        // Kept on a screen that cannot show it where it was.
        QVERIFY2(screen.contains(m_main->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(m_main->x())
                                                                     .arg(m_main->y())
                                                                     .arg(m_main->width())
                                                                     .arg(m_main->height())));
        if (wanted.width() <= screen.width())
            QCOMPARE(m_main->width(), wanted.width());
        if (wanted.height() <= screen.height())
            QCOMPARE(m_main->height(), wanted.height());
    }
    const QRect normal = m_main->geometry();

    // The window opens maximised; its normal rectangle is the restored one.
    m_main->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QTRY_VERIFY(m_main->isMaximized());
    QCOMPARE(m_main->normalGeometry(), normal);
}

void tst_frmMain::closingSavesRectangle_data() {
    QTest::addColumn<QString>("state"); // "normal", "maximised", "minimised"
    QTest::addColumn<QString>("closedBy");

    QTest::newRow("normal, closed by the toolbar's Exit") << "normal"
                                                          << "exit";
    QTest::newRow("normal, closed by File > Exit") << "normal"
                                                   << "mnuExit";
    QTest::newRow("normal, closed by the close box") << "normal"
                                                     << "close";
    QTest::newRow("maximised") << "maximised"
                               << "close";
    QTest::newRow("minimised keeps the saved values") << "minimised"
                                                      << "close";
}

void tst_frmMain::closingSavesRectangle() {
    QFETCH(QString, state);
    QFETCH(QString, closedBy);

    const QStringList previous{"1111", "2222", "3333", "4444"};
    const char* keys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    for (int i = 0; i < 4; ++i)
        storeText(QLatin1String(keys[i]), previous[i]);
    const QString before = savedRect();

    m_main = new frmMain;
    const QRect normal(pixels(1500), pixels(900), pixels(6000), pixels(4500));
    m_main->setGeometry(normal);
    if (state == QLatin1String("maximised"))
        m_main->showMaximized();
    else if (state == QLatin1String("minimised"))
        m_main->showMinimized();
    else
        m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main) || state == QLatin1String("minimised"));
    if (state == QLatin1String("maximised"))
        QTRY_VERIFY(m_main->isMaximized() && m_main->geometry() != normal);
    const QRect atClose = m_main->geometry();
    // A module window is open, as usual.
    QVERIFY(WindowRegistry::instance().show(kOther));

    if (closedBy == QLatin1String("exit")) {
        auto* toolbar = m_main->findChild<QToolBar*>(QStringLiteral("tbMyToolbar"));
        QTest::mouseClick(toolbar->widgetForAction(m_main->toolbarButton(QStringLiteral("exit"))),
                          Qt::LeftButton);
    } else if (closedBy == QLatin1String("mnuExit")) {
        m_main->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    } else {
        QVERIFY(m_main->close());
    }
    QTRY_VERIFY(!m_main->isVisible());
    QCOMPARE(loadedWindows(), QStringList());

    if (state == QLatin1String("minimised")) {
        QCOMPARE(savedRect(), before);
        return;
    }
    QCOMPARE(savedRect(), rectInTwips(atClose));
    QVERIFY(savedRect() != before);

    // The next start restores the normal rectangle of a window closed while normal.
    if (state == QLatin1String("normal")) {
        delete m_main;
        m_main = new frmMain;
        QCOMPARE(m_main->geometry(), normal);
    }
}

void tst_frmMain::helpWithoutManual_data() {
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("no manual") << false;
    QTest::newRow("a folder named like the manual") << true;
}

void tst_frmMain::helpWithoutManual() {
    QFETCH(bool, folderInItsPlace);
    const QString manual = dataFolder::filePath(QStringLiteral("Tolva_Manual.pdf"));
    QFile::remove(manual);
    if (folderInItsPlace)
        QVERIFY(QDir().mkpath(manual));

    m_main = new frmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    const QString title = m_main->windowTitle();

    ScriptedMessages boxes;
    boxes.expect(QStringLiteral("Sorry could not find help document."));
    m_main->findChild<QAction*>(QStringLiteral("mnuHelp"))->trigger();
    VERIFY_MESSAGES(boxes);
    QCOMPARE(describeAll(boxes.shown),
             QStringList(describe(QStringLiteral("Sorry could not find help document."),
                                  QStringLiteral("Help"), msg::Icon::Information)));
    QCOMPARE(m_main->windowTitle(), title);
}

void tst_frmMain::menuDoors_data() {
    QTest::addColumn<QString>("door");
    QTest::addColumn<QString>("caption");

    QTest::newRow("toolbar button \"menu\" resets the caption") << "menu"
                                                                << "Tolvaster";
    QTest::newRow("File > Menu keeps the caption") << "mnuMenu"
                                                   << "Tolvaster - Alpha";
}

void tst_frmMain::menuDoors() {
    QFETCH(QString, door);
    QFETCH(QString, caption);

    m_main = new frmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    makeAlphaCurrent();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!flowchart());

    auto open = [&] {
        if (door == QLatin1String("menu")) {
            auto* toolbar = m_main->findChild<QToolBar*>(QStringLiteral("tbMyToolbar"));
            QTest::mouseClick(toolbar->widgetForAction(m_main->toolbarButton(door)),
                              Qt::LeftButton);
        } else {
            m_main->findChild<QAction*>(door)->trigger();
        }
    };
    const QRect placed(0, 0, pixels(4320), pixels(7095));
    open();
    QVERIFY(flowchart());
    QWidget* frame = WindowRegistry::instance().frameOf(flowchart());
    QCOMPARE(frame->geometry(), placed);
    QCOMPARE(m_main->windowTitle(), caption);
    // The product stays current, and the design-flow window shows it.
    QCOMPARE(currentProduct().gProdName, QStringLiteral("Alpha"));
    QCOMPARE(flowchart()->dcbName()->currentText(), QStringLiteral("Alpha"));
    QVERIFY(m_main->toolbarButton(QStringLiteral("volume"))->isEnabled());

    // Shown again while open: the same window, moved back to its place.
    frmFlowchart* first = flowchart();
    frame->move(pixels(900), pixels(600));
    open();
    QCOMPARE(flowchart(), first);
    QCOMPARE(frame->geometry(), placed);
}

void tst_frmMain::loadPressureDoorPlacesListEveryTime() {
    m_main = new frmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    makeAlphaCurrent();
    if (QTest::currentTestFailed())
        return;
    QAction* door = m_main->toolbarButton(QStringLiteral("load_press"));
    QVERIFY(door->isEnabled());
    auto* toolbar = m_main->findChild<QToolBar*>(QStringLiteral("tbMyToolbar"));

    const QPoint at50(pixels(50), pixels(50));
    QTest::mouseClick(toolbar->widgetForAction(door), Qt::LeftButton);
    QWidget* list = loadedWindow(kPressureLoad);
    QVERIFY(list);
    QWidget* frame = WindowRegistry::instance().frameOf(list);
    QCOMPARE(frame->pos(), at50);
    const QSize size = frame->size();

    // Moved away, the list comes back to 50, 50 with its fixed size.
    frame->move(pixels(2000), pixels(1500));
    QTest::mouseClick(toolbar->widgetForAction(door), Qt::LeftButton);
    QCOMPARE(loadedWindow(kPressureLoad), list);
    QCOMPARE(frame->pos(), at50);
    QCOMPARE(frame->size(), size);
}

QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
