// The program's windows used with the keyboard alone, inside the real main window: the focus
// when a window opens, when it becomes active again and when a dialog closes, leaving the volume
// calculator's grid, closing child windows, and the keys of the toolbar and the menu bar.
#include "FocusedKey.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "platform/core/Database.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/ui/PrintingWindows.h"
#include "volume/core/VolumeSheet.h"
#include "volume/ui/VolumeWindows.h"
#include "volume/ui/frmVolume.h"
#include "workbench/core/CurrentProduct.h"
#include "workbench/core/ProductRepository.h"
#include "workbench/ui/LibraryWindows.h"
#include "workbench/ui/frmAddMaterial.h"
#include "workbench/ui/frmAddProd.h"
#include "workbench/ui/frmFlowchart.h"
#include "workbench/ui/frmMain.h"
#include "workbench/ui/frmMaterial.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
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

// Windows of other modules, which only need to be shown here.
const QStringList kStandIns{QStringLiteral("frmPressure_Load"), QStringLiteral("frmLimits"),
                            QStringLiteral("frmColdForgingToolsMenu")};

void pressKey(QKeyCombination key) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

} // namespace

class tst_KeyboardWalk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
        registerLibraryWindows(WindowRegistry::instance());
        registerVolumeWindows(WindowRegistry::instance());
        registerPrintingWindows(WindowRegistry::instance());
        for (const QString& name : kStandIns)
            WindowRegistry::instance().add(name, WindowRegistry::Kind::MdiChild, [name] {
                auto* w = new QWidget;
                w->setObjectName(name);
                return w;
            });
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

    void cleanupTestCase() {
        for (const QString& name : kStandIns)
            WindowRegistry::instance().remove(name);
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
        QTest::newRow("volume calculator") << "volume"
                                           << "dgData";
        QTest::newRow("material editor") << "mnuMaterial"
                                         << "dlstMaterial";
        QTest::newRow("product library") << "mnuLibrary"
                                         << "lvCategory";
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

    // Every toolbar button has a key that works from inside a child window, and its tooltip
    // names the key.
    void toolbarKeys_data() {
        QTest::addColumn<QString>("door");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("window"); // the window it shows; "" for the two others
        QTest::addColumn<bool>("toolbarHidden");
        const int ctrlShift = Qt::CTRL | Qt::SHIFT;
        struct Door {
            const char* row;
            const char* door;
            int key;
            const char* tooltip;
            const char* window;
        };
        const Door doors[] = {
            {"Menu", "menu", ctrlShift | Qt::Key_M, "Menu (Ctrl+Shift+M)", "frmFlowchart"},
            {"Volume", "volume", ctrlShift | Qt::Key_V, "Volume (Ctrl+Shift+V)", "frmVolume"},
            {"Load/Pressure", "load_press", ctrlShift | Qt::Key_P, "Load/Pressure (Ctrl+Shift+P)",
             "frmPressure_Load"},
            {"Library", "library", ctrlShift | Qt::Key_L, "Library (Ctrl+Shift+L)", "frmLibrary"},
            {"Design Factors", "accuracy", ctrlShift | Qt::Key_D, "Design Factors (Ctrl+Shift+D)",
             "frmLimits"},
            {"Tool Design", "tool", ctrlShift | Qt::Key_T, "Tool Design (Ctrl+Shift+T)",
             "frmColdForgingToolsMenu"},
            {"Calculator", "calculator", ctrlShift | Qt::Key_C, "Calculator (Ctrl+Shift+C)", ""},
            {"Exit", "exit", (Qt::CTRL | Qt::Key_Q).toCombined(), "Exit (Ctrl+Q)", ""},
        };
        for (bool hidden : {false, true}) {
            for (const Door& d : doors)
                QTest::addRow("%s%s", d.row, hidden ? ", toolbar hidden" : "")
                    << d.door << d.key << d.tooltip << d.window << hidden;
        }
    }

    void toolbarKeys() {
        QFETCH(QString, door);
        QFETCH(int, key);
        QFETCH(QString, tooltip);
        QFETCH(QString, window);
        QFETCH(bool, toolbarHidden);
        ScriptedMessages boxes;
        QAction* action = m_main->toolbarButton(door);
        QVERIFY(action);
        auto* toolbar = m_main->findChild<QToolBar*>(QStringLiteral("tbMyToolbar"));
        auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
        QCOMPARE(button->toolTip(), tooltip);
        // The keys belong to the main window: a toolbar that is not shown leaves them alive.
        toolbar->setHidden(toolbarHidden);

        // With no calculator on the path the key ends in the message that says so.
        QTemporaryDir emptyPath;
        const QByteArray path = qgetenv("PATH");
        if (door == QLatin1String("calculator")) {
            qputenv("PATH", emptyPath.path().toLocal8Bit());
            boxes.expect(QStringLiteral("No desktop calculator is installed. Install one of "
                                        "these programs: gnome-calculator, kcalc, galculator, "
                                        "mate-calc, qalculate-gtk, xcalc."));
        }
        m_main->setProductCaption(kProduct);
        m_main->findChild<QAction*>(QStringLiteral("mnuMaterial"))->trigger();
        QTRY_COMPARE(focusName(), QStringLiteral("dlstMaterial"));
        pressKey(QKeyCombination::fromCombined(key));
        qputenv("PATH", path);
        VERIFY_MESSAGES(boxes);

        if (door == QLatin1String("exit")) {
            QVERIFY(!m_main->isVisible());
            QVERIFY(WindowRegistry::instance().loadedNames().isEmpty());
            return;
        }
        QVERIFY(m_main->isVisible());
        if (window.isEmpty())
            return;
        QWidget* shown = WindowRegistry::instance().loaded(window);
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(m_main->mdiArea()->activeSubWindow(), WindowRegistry::instance().frameOf(shown));
        // Only "menu" sets the caption back; a maximised child adds its own title.
        if (door == QLatin1String("menu"))
            QCOMPARE(m_main->windowTitle(), QStringLiteral("Tolvaster"));
        else
            QVERIFY2(m_main->windowTitle().startsWith(QStringLiteral("Tolvaster - ") + kProduct),
                     qPrintable(m_main->windowTitle()));
    }

    // F10 opens the first menu of the menu bar, also from inside a child window; Esc closes it.
    void f10OpensTheMenuBar() {
        m_main->findChild<QAction*>(QStringLiteral("mnuMaterial"))->trigger();
        QTRY_COMPARE(focusName(), QStringLiteral("dlstMaterial"));
        pressKey(QKeyCombination(Qt::Key_F10));
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuFile"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // The material dialog, closed with Esc or stored with Alt+A, gives the focus back to the
    // editor's button that opened it, also with the volume calculator maximised behind the
    // editor: what is typed next goes to the editor, not into the sheet.
    void materialDialogGivesTheFocusBack_data() {
        QTest::addColumn<bool>("store");
        QTest::newRow("Esc") << false;
        QTest::newRow("Add") << true;
    }

    void materialDialogGivesTheFocusBack() {
        QFETCH(bool, store);
        ScriptedMessages boxes;
        frmVolume* volume = openVolume();
        QVERIFY(volume);
        m_main->mdiArea()->activeSubWindow()->showMaximized();
        const QStringList before = sheetRows(volume->sheet());

        m_main->findChild<QAction*>(QStringLiteral("mnuMaterial"))->trigger();
        QTRY_COMPARE(focusName(), QStringLiteral("dlstMaterial"));
        QMdiSubWindow* editorFrame = m_main->mdiArea()->activeSubWindow();
        auto* editor = qobject_cast<frmMaterial*>(editorFrame->widget());
        QVERIFY(editor);
        auto* cmdAdd = editor->findChild<QPushButton*>(QStringLiteral("cmdAdd"));
        cmdAdd->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cmdAdd, Qt::Key_Return);
        const QPointer<frmAddMaterial> dialog = editor->addMaterialDialog();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isActiveWindow());

        if (store) {
            const QStringList typed{QStringLiteral("X5"), QStringLiteral("500"),
                                    QStringLiteral("0.2"), QStringLiteral("400"),
                                    QStringLiteral("0.8")};
            for (const QString& text : typed) {
                QTest::keyClicks(QApplication::focusWidget(), text);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QTRY_VERIFY(!dialog);
        QTRY_COMPARE(focusName(), QStringLiteral("cmdAdd"));
        QCOMPARE(m_main->mdiArea()->activeSubWindow(), editorFrame);
        QVERIFY(m_main->isActiveWindow());
        QCOMPARE(editor->currentName(),
                 store ? QStringLiteral("X5") : editor->dlstMaterial()->item(0)->text());

        for (Qt::Key key : {Qt::Key_5, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(QApplication::focusWidget(), key);
        settle();
        QCOMPARE(m_main->mdiArea()->activeSubWindow(), editorFrame);
        QCOMPARE(sheetRows(volume->sheet()), before);
        QVERIFY(!volume->sheet()->hasUnsavedChanges());
        VERIFY_MESSAGES(boxes);
    }

    // After the product dialog the product name has the focus again with its text selected, so
    // that typing replaces it.
    void productDialogGivesTheFocusBackToTheName() {
        m_main->findChild<QAction*>(QStringLiteral("mnuMenu"))->trigger();
        auto* flow =
            WindowRegistry::instance().loadedAs<frmFlowchart>(QStringLiteral("frmFlowchart"));
        QVERIFY(flow);
        QTRY_COMPARE(QApplication::focusWidget(), flow->dcbName());
        flow->selectOption(frmFlowchart::AddProduct);
        QStringList seen;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&seen] {
            auto* dialog = qobject_cast<frmAddProd*>(QApplication::activeModalWidget());
            // Its "E&xit" shortcut reaches it only once it is the active window.
            if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow() ||
                seen.contains(dialog->tag()))
                return;
            seen << dialog->tag();
            // The dialog leaves by its "E&xit".
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_X,
                            Qt::AltModifier);
        });
        closer.start(20);
        QTest::keyClick(flow->dcbName(), Qt::Key_Return);
        closer.stop();
        QCOMPARE(seen, QStringList{QStringLiteral("new")});

        QTRY_COMPARE(QApplication::focusWidget(), flow->dcbName());
        QCOMPARE(m_main->mdiArea()->activeSubWindow(), WindowRegistry::instance().frameOf(flow));
        QCOMPARE(flow->dcbName()->currentText(), kProduct);
        QCOMPARE(flow->dcbName()->lineEdit()->selectedText(), kProduct);
        QTest::keyClicks(flow->dcbName(), QStringLiteral("Zeta"));
        QCOMPARE(flow->dcbName()->currentText(), QStringLiteral("Zeta"));
    }

    // Enter on the focused "Design Factors" picture does what Space does: it shows the limits
    // window, and does not press the design-flow window's OK.
    void enterOnTheDesignFactorsPicture_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void enterOnTheDesignFactorsPicture() {
        QFETCH(int, key);
        ScriptedMessages none;
        m_main->findChild<QAction*>(QStringLiteral("mnuMenu"))->trigger();
        auto* flow =
            WindowRegistry::instance().loadedAs<frmFlowchart>(QStringLiteral("frmFlowchart"));
        QVERIFY(flow);
        auto* picture = flow->findChild<QToolButton*>(QStringLiteral("picLimits"));
        QVERIFY(picture && picture->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), flow->dcbName());
        // The picture is the last tab stop.
        QTest::keyClick(flow->dcbName(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), picture);

        QVERIFY(pressOnFocused(picture, Qt::Key(key)));
        settle();
        QCOMPARE(WindowRegistry::instance().loadedNames(),
                 QStringList({QStringLiteral("frmFlowchart"), QStringLiteral("frmLimits")}));
        VERIFY_MESSAGES(none);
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
