// The program's windows used with the keyboard alone, inside the real main window: the focus
// when a window opens and when it becomes active again, leaving the volume calculator's grid,
// and closing child windows.
#include "CurrentProduct.h"
#include "Database.h"
#include "LibraryWindows.h"
#include "PrintingWindows.h"
#include "ProductRepository.h"
#include "ProgramStyle.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "VolumeSheet.h"
#include "VolumeWindows.h"
#include "WindowRegistry.h"
#include "frmMain.h"
#include "frmVolume.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

using namespace volume;

namespace {

const QString kProduct = QStringLiteral("Keys");

void addShape(int station, int section, const QString& part, const QString& code, double d1,
              double height, double volume) {
    database::exec(database::main(),
                   QStringLiteral("INSERT INTO shape_data (name, station, section_no, cavity, "
                                  "code, d1, height, volume) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {kProduct, station, section, part, code, d1, height, volume});
}

// The rows of the sheet as the user sees them.
QStringList sheetRows(const VolumeSheet* sheet) {
    QStringList rows;
    for (const ShapeRow& r : sheet->rows())
        rows << QStringLiteral("%1 %2 %3 d1=%4 h=%5 v=%6")
                    .arg(r.section_no.value_or(-1))
                    .arg(r.cavity.value_or(QString()), r.code.value_or(QStringLiteral("-")))
                    .arg(r.d1.value_or(-1))
                    .arg(r.height.value_or(-1))
                    .arg(r.volume.value_or(-1));
    return rows;
}

QString focusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(nothing)");
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

class tst_KeyboardWalk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        registerLibraryWindows(WindowRegistry::instance());
        registerVolumeWindows(WindowRegistry::instance());
        registerPrintingWindows(WindowRegistry::instance());
    }

    void init() {
        testDatabase::openFresh();
        testDatabase::addProduct(kProduct, 3, 2, 0.001, 10);
        addShape(2, 1, QStringLiteral("A"), QStringLiteral("S"), 10, 10, 1000);
        addShape(2, 2, QStringLiteral("A"), QStringLiteral("S"), 10, 5, 500);
        database::exec(database::main(),
                       QStringLiteral("INSERT INTO LIB_CATEGORY (category) VALUES ('Bolts')"));
        currentProduct() = toCurrentProduct(*ProductRepository().find(kProduct));
        m_main = new frmMain;
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        m_main->activateWindow();
        QTRY_VERIFY(m_main->isActiveWindow());
        // Only the windows a test opens are in the area.
        WindowRegistry::instance().close(QStringLiteral("frmFlowchart"));
        settle();
    }

    void cleanup() {
        for (const QString& name : WindowRegistry::instance().loadedNames())
            WindowRegistry::instance().close(name);
        delete m_main;
        m_main = nullptr;
        settle();
        currentProduct() = {};
        testDatabase::close();
    }

    void windowsOpenWithTheFocusOnTheirFirstControl_data() {
        QTest::addColumn<QString>("door"); // a toolbar key or a menu item's name
        QTest::addColumn<QString>("focus");
        QTest::newRow("volume calculator") << "volume" << "dgData";
        QTest::newRow("material editor") << "mnuMaterial" << "dlstMaterial";
        QTest::newRow("product library") << "mnuLibrary" << "lvCategory";
    }

    void windowsOpenWithTheFocusOnTheirFirstControl() {
        QFETCH(QString, door);
        QFETCH(QString, focus);
        QAction* action = m_main->toolbarButton(door);
        if (!action)
            action = m_main->findChild<QAction*>(door);
        QVERIFY(action && action->isEnabled());
        action->trigger();
        QTRY_COMPARE(focusName(), focus);
        if (auto* grid = qobject_cast<QTableView*>(QApplication::focusWidget())) {
            QCOMPARE(grid->currentIndex().row(), 0);
            QCOMPARE(grid->currentIndex().column(), 0);
        }
    }

    // Back in the volume calculator the grid has the focus again, on the cell it was left
    // at, and a Return there changes no row.
    void focusComesBackToTheGrid_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+F6") << (Qt::CTRL | Qt::Key_F6).toCombined();
        QTest::newRow("Ctrl+Shift+F6") << (Qt::CTRL | Qt::SHIFT | Qt::Key_F6).toCombined();
    }

    void focusComesBackToTheGrid() {
        QFETCH(int, key);
        ScriptedMessages boxes;
        frmVolume* volume = openVolume();
        QVERIFY(volume);
        QTableView* grid = volume->findChild<QTableView*>(QStringLiteral("dgData"));
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, Part));
        const QStringList before = sheetRows(volume->sheet());

        m_main->findChild<QAction*>(QStringLiteral("mnuMaterial"))->trigger();
        QTRY_COMPARE(focusName(), QStringLiteral("dlstMaterial"));
        const QKeyCombination combination = QKeyCombination::fromCombined(key);
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
        QTRY_COMPARE(focusName(), QStringLiteral("dgData"));
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, Part));

        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(sheetRows(volume->sheet()), before);
        QVERIFY(!volume->sheet()->hasUnsavedChanges());
        VERIFY_MESSAGES(boxes);
    }

    // A shape chosen in the list goes only onto the row the user has put the cursor on; after
    // the rows have been read again (Save) no row is the user's until the grid is used.
    void shapeListWritesOnlyOntoTheUsersRow() {
        ScriptedMessages boxes;
        frmVolume* volume = openVolume();
        QVERIFY(volume);
        QTableView* grid = volume->findChild<QTableView*>(QStringLiteral("dgData"));
        auto* shapes = volume->findChild<QTreeWidget*>(QStringLiteral("lvShapes"));
        QTest::keyClick(grid, Qt::Key_Down);
        volume->Save();
        const QStringList before = sheetRows(volume->sheet());

        shapes->setFocus();
        shapes->setCurrentItem(shapes->findItems(QStringLiteral("C"), Qt::MatchExactly).front());
        QTest::keyClick(shapes, Qt::Key_Return);
        QCOMPARE(sheetRows(volume->sheet()), before);

        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->currentIndex().row(), 1);
        shapes->setFocus();
        shapes->setCurrentItem(shapes->findItems(QStringLiteral("C"), Qt::MatchExactly).front());
        QTest::keyClick(shapes, Qt::Key_Return);
        QStringList after = before;
        after[1] = QStringLiteral("2 A C d1=-1 h=-1 v=-1");
        QCOMPARE(sheetRows(volume->sheet()), after);
        QCOMPARE(focusName(), QStringLiteral("dgData"));
        VERIFY_MESSAGES(boxes);
    }

    // Tab moves between cells; Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the window's
    // other controls (not for another window), an open edit being written first.
    void gridIsLeftWithCtrlTab_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed"); // typed into the cell before leaving, or ""
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Ctrl+Tab from Section") << int(Section) << "" << true << "cmdPrint";
        QTest::newRow("Ctrl+Tab from Code, to the code list")
            << int(Code) << "" << true << "ltShapes";
        QTest::newRow("Ctrl+Shift+Tab") << int(Section) << "" << false << "tsVol";
        QTest::newRow("Ctrl+Tab while editing") << int(Height) << "7" << true << "cmdPrint";
    }

    void gridIsLeftWithCtrlTab() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, forward);
        QFETCH(QString, focus);
        ScriptedMessages boxes;
        // A second child window, which the MDI area's own Ctrl+Tab would switch to.
        m_main->findChild<QAction*>(QStringLiteral("mnuMaterial"))->trigger();
        frmVolume* volume = openVolume();
        QVERIFY(volume);
        QMdiSubWindow* volumeFrame = m_main->mdiArea()->activeSubWindow();
        QTableView* grid = volume->findChild<QTableView*>(QStringLiteral("dgData"));
        grid->setCurrentIndex(grid->model()->index(0, column));
        // Tab stays inside the grid.
        QTest::keyClick(grid, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("dgData"));
        QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(grid->currentIndex(), grid->model()->index(0, column));
        if (!typed.isEmpty())
            QTest::keyClicks(grid, typed);

        if (forward)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(focusName(), focus);
        QCOMPARE(m_main->mdiArea()->activeSubWindow(), volumeFrame);
        if (!typed.isEmpty())
            QCOMPARE(volume->sheet()->rows().at(0).height, typed.toDouble());
        VERIFY_MESSAGES(boxes);
    }

    // Ctrl+F4 closes the active child window, also one in which no control has the focus.
    void ctrlF4ClosesTheActiveChild_data() {
        QTest::addColumn<bool>("maximisedWithoutFocus");
        QTest::newRow("material editor") << false;
        QTest::newRow("maximised window holding no focus") << true;
    }

    void ctrlF4ClosesTheActiveChild() {
        QFETCH(bool, maximisedWithoutFocus);
        m_main->findChild<QAction*>(QStringLiteral("mnuMaterial"))->trigger();
        QPointer<QMdiSubWindow> child = m_main->mdiArea()->activeSubWindow();
        QVERIFY(child);
        if (maximisedWithoutFocus) {
            WindowOptions options;
            options.fixedBorder = false;
            child = WindowRegistry::instance().addMdiChild(new QWidget, options);
            child->showMaximized();
            m_main->mdiArea()->setActiveSubWindow(child);
            QCOMPARE(m_main->mdiArea()->activeSubWindow(), child.data());
        }
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_main;
        QTest::keyClick(focus, Qt::Key_F4, Qt::ControlModifier);
        settle();
        QVERIFY(child.isNull());
        QCOMPARE(m_main->mdiArea()->subWindowList().size(), maximisedWithoutFocus ? 1 : 0);
    }

    // Changing station with the arrow keys opens the totals window beside the sheet; the
    // focus goes to the grid.
    void stationChangeKeepsTheFocusInTheGrid() {
        ScriptedMessages boxes;
        frmVolume* volume = openVolume();
        QVERIFY(volume);
        auto* tabs = volume->findChild<QTabBar*>(QStringLiteral("tsVol"));
        tabs->setFocus();
        QTest::keyClick(tabs, Qt::Key_Left);
        QCOMPARE(volume->curStation(), 1);
        QWidget* totals = WindowRegistry::instance().loaded(QStringLiteral("frmFloat"));
        QVERIFY(totals && totals->isVisible());
        QTRY_COMPARE(focusName(), QStringLiteral("dgData"));
        QVERIFY(!totals->isActiveWindow());
        VERIFY_MESSAGES(boxes);
    }

private:
    frmVolume* openVolume() {
        m_main->toolbarButton(QStringLiteral("volume"))->trigger();
        auto* volume = WindowRegistry::instance().loadedAs<frmVolume>(QStringLiteral("frmVolume"));
        // Null too when the grid never gets the focus: the caller's QVERIFY stops there.
        const auto gridFocused = [] { return focusName() == QLatin1String("dgData"); };
        return volume && QTest::qWaitFor(gridFocused) ? volume : nullptr;
    }

    frmMain* m_main = nullptr;
};

QTEST_MAIN(tst_KeyboardWalk)
#include "tst_KeyboardWalk.moc"
