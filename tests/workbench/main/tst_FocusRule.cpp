// One rule for the focus, inside the real main window: a box, closed by Enter or by Esc, gives
// the focus back to the control that had it in the window that was active (a refused field
// takes it where the window moves it on purpose), and a window that becomes active again gives
// it to the control that had it when it was left, a grid whose cell was being edited included.
#include "KeyedBoxes.h"
#include "TestDatabase.h"
#include "forming/ui/FormingWindows.h"
#include "forming/ui/OperationForm.h"
#include "forming/ui/OperationForms.h"
#include "platform/core/Database.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/ui/PrintingWindows.h"
#include "reference/ui/ReferenceWindows.h"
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
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

using namespace volume;

namespace {

const QString kProduct = QStringLiteral("Keys");

QString focusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(nothing)");
}

QString activeName() {
    QWidget* w = QApplication::activeWindow();
    return w ? w->objectName() : QStringLiteral("(nothing)");
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Types each entry into the control that has the focus, each followed by Enter, as a user
// fills a row of the grid.
void typeEntries(const QStringList& entries) {
    for (const QString& entry : entries) {
        // The first key opens the cell's editor, which takes the others.
        for (const QChar c : entry) {
            QVERIFY2(QApplication::focusWidget(), qPrintable(entry));
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The cell's editor writes its value once the key has been handled.
        QCoreApplication::processEvents();
    }
}

QStringList rowsOf(const VolumeSheet* sheet) {
    QStringList rows;
    for (const ShapeRow& r : sheet->rows())
        rows << QStringLiteral("%1 %2 %3 d1=%4 d2=%5 h=%6")
                    .arg(r.section_no.value_or(-1))
                    .arg(r.cavity.value_or(QString()), r.code.value_or(QStringLiteral("-")))
                    .arg(r.d1.value_or(-1))
                    .arg(r.d2.value_or(-1))
                    .arg(r.height.value_or(-1));
    return rows;
}

// Gives the control the focus, as Tab would, and presses Space on it.
void pressWithSpace(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Space);
}

} // namespace

class tst_FocusRule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
        WindowRegistry& registry = WindowRegistry::instance();
        registerLibraryWindows(registry);
        registerVolumeWindows(registry);
        registerFormingWindows(registry);
        registerReferenceWindows(registry);
        registerPrintingWindows(registry);
    }

    void init() {
        testDatabase::openFresh();
        testDatabase::addProduct(kProduct, 3, 2, 0.001, 10);
        database::exec(database::main(),
                       QStringLiteral("INSERT INTO LIB_CATEGORY (category) VALUES ('Bolts')"));
        currentProduct() = toCurrentProduct(*ProductRepository().find(kProduct));
        m_main = new frmMain;
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        m_main->activateWindow();
        QTRY_VERIFY(m_main->isActiveWindow());
        m_main->setProductCaption(kProduct);
        m_main->setModuleButtonsEnabled(true);
        WindowRegistry::instance().close(QStringLiteral("frmFlowchart"));
        settle();
    }

    void cleanup() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible())
                dialog->reject();
        for (const QString& name : WindowRegistry::instance().loadedNames())
            WindowRegistry::instance().close(name);
        delete m_main;
        m_main = nullptr;
        settle();
        currentProduct() = {};
        testDatabase::close();
    }

    // After each box, closed by Enter and by Esc: the control that has the focus, the window
    // that is active, and (inside the main window) the child window that is active.

    // The grid's rule message and its total box: the grid keeps the focus at the cell.
    void afterABoxInTheGrid_data() { addPaths({"shape rule", "total too large"}); }

    void afterABoxInTheGrid() {
        QFETCH(QString, path);
        QFETCH(int, key);
        KeyedBoxes boxes(Qt::Key(key), 60);
        frmVolume* volume = openVolume();
        QVERIFY(volume);
        auto* grid = volume->findChild<QTableView*>(QStringLiteral("dgData"));
        const bool shapeRule = path == QLatin1String("shape rule");
        // A 38-digit height makes a volume beyond the single range.
        const QString height =
            shapeRule ? QStringLiteral("3") : QStringLiteral("1") + QString(37, QLatin1Char('0'));
        typeEntries(shapeRule ? QStringList{"5", "A", "E", "10", "5", height}
                              : QStringList{"5", "A", "S", "10", height});
        QTRY_VERIFY2(boxes.shown.size() == (shapeRule ? 1 : 2),
                     qPrintable(rowsOf(volume->sheet()).join(" / ")));
        settle();
        if (shapeRule) {
            QCOMPARE(boxes.shown, QStringList{"D2 > D1 is required"});
        } else {
            // The total box, then the drawing's companion box right after it.
            QVERIFY2(boxes.shown.at(0).contains("Overflow"), qPrintable(boxes.shown.at(0)));
            QVERIFY2(boxes.shown.at(1).contains("too large to be shown"),
                     qPrintable(boxes.shown.at(1)));
        }
        QTRY_COMPARE(focusName(), QStringLiteral("dgData"));
        QCOMPARE(activeName(), QStringLiteral("frmMain"));
        QCOMPARE(m_main->mdiArea()->activeSubWindow()->widget(), volume);
        // A failed shape rule takes the cursor to the value it names (D2); an accepted row whose
        // total is too large is kept, and Enter has gone on to the next line. Either way the row
        // is not stored yet, and what is typed next goes into the grid at that cell.
        const QModelIndex cell =
            shapeRule ? volume->sheet()->index(0, Diameter2) : volume->sheet()->index(1, Section);
        QCOMPARE(grid->currentIndex(), cell);
        QCOMPARE(volume->sheet()->rows().at(0).height, shapeRule ? 3.0 : 1e37);
        QVERIFY(volume->sheet()->hasUnsavedChanges());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QVERIFY(grid->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }

    // The material dialog's messages: the dialog keeps the focus (on the box in error), and
    // when it closes the editor has it again.
    void afterABoxInTheMaterialDialog_data() { addPaths({"empty", "not a number"}); }

    void afterABoxInTheMaterialDialog() {
        QFETCH(QString, path);
        QFETCH(int, key);
        KeyedBoxes boxes(Qt::Key(key), 60);
        m_main->findChild<QAction*>(QStringLiteral("mnuMaterial"))->trigger();
        QTRY_COMPARE(focusName(), QStringLiteral("dlstMaterial"));
        auto* editor = qobject_cast<frmMaterial*>(m_main->mdiArea()->activeSubWindow()->widget());
        QVERIFY(editor);
        pressWithSpace(editor->findChild<QPushButton*>(QStringLiteral("cmdAdd")));
        const QPointer<frmAddMaterial> dialog = editor->addMaterialDialog();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isActiveWindow());
        QString focus; // the control that must have the focus afterwards
        if (path == QLatin1String("not a number")) {
            for (const char* text : {"X5", "many", "0.2", "400", "0.8"}) {
                QTest::keyClicks(QApplication::focusWidget(), text);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            focus = QStringLiteral("txtK"); // the box in error, its text selected
        } else {
            focus = QStringLiteral("butAdd");
        }
        pressWithSpace(dialog->findChild<QPushButton*>(QStringLiteral("butAdd")));
        QTRY_VERIFY(!boxes.shown.isEmpty());
        QTRY_COMPARE(focusName(), focus);
        QCOMPARE(activeName(), QStringLiteral("frmAddMaterial"));
        QVERIFY(dialog);
        // Esc still reaches the dialog, not the windows behind it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog);
        QTRY_COMPARE(focusName(), QStringLiteral("cmdAdd"));
        QCOMPARE(m_main->mdiArea()->activeSubWindow()->widget(), editor);
    }

    // A message of the material dialog changes nothing behind it: the child windows keep their
    // order, the editor stays the active one, and no other comes forward.
    void materialDialogMessageLeavesTheWindowsBehind_data() { addPaths({"empty"}); }

    void materialDialogMessageLeavesTheWindowsBehind() {
        QFETCH(int, key);
        KeyedBoxes boxes(Qt::Key(key), 60);
        QVERIFY(openVolume());
        frmMaterial* editor = openMaterialEditor();
        QVERIFY(editor);
        QMdiArea* area = m_main->mdiArea();
        QMdiSubWindow* editorFrame = area->activeSubWindow();
        pressWithSpace(editor->findChild<QPushButton*>(QStringLiteral("cmdAdd")));
        const QPointer<frmAddMaterial> dialog = editor->addMaterialDialog();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isActiveWindow());
        const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(stack.size(), 2);
        QCOMPARE(stack.last(), editorFrame);

        pressWithSpace(dialog->findChild<QPushButton*>(QStringLiteral("butAdd")));
        QTRY_VERIFY(!boxes.shown.isEmpty());
        QTRY_COMPARE(focusName(), QStringLiteral("butAdd"));
        settle();
        QCOMPARE(area->subWindowList(QMdiArea::StackingOrder), stack);
        QCOMPARE(area->activeSubWindow(), editorFrame);
        QCOMPARE(QApplication::activeWindow(), dialog.data());

        // A window manager may make the main window active for a moment as the box goes: the
        // editor behind the dialog is disabled, and nothing else comes forward either.
        m_main->activateWindow();
        QTRY_VERIFY(m_main->isActiveWindow());
        settle();
        QCOMPARE(area->subWindowList(QMdiArea::StackingOrder), stack);
        QCOMPARE(area->activeSubWindow(), editorFrame);
        QVERIFY(!editorFrame->isEnabled());
    }

    // The product dialog's message: the box that is missing takes the focus.
    void afterABoxInTheProductDialog_data() { addPaths({"name missing"}); }

    void afterABoxInTheProductDialog() {
        QFETCH(int, key);
        KeyedBoxes boxes(Qt::Key(key), 60);
        m_main->findChild<QAction*>(QStringLiteral("mnuMenu"))->trigger();
        auto* flow =
            WindowRegistry::instance().loadedAs<frmFlowchart>(QStringLiteral("frmFlowchart"));
        QVERIFY(flow);
        auto* dialog = new frmAddProd(flow);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setTag(QStringLiteral("new"));
        dialog->open();
        QTRY_VERIFY(dialog->isActiveWindow());
        // Nothing typed: the name is missing, and the name box takes the focus.
        pressWithSpace(dialog->findChild<QPushButton*>(QStringLiteral("cmdAdd")));
        QTRY_VERIFY(!boxes.shown.isEmpty());
        QTRY_COMPARE(focusName(), QStringLiteral("tbName"));
        QCOMPARE(QApplication::activeWindow(), dialog);
        dialog->reject();
    }

    // A form's rule message: the button that was pressed keeps the focus.
    void afterABoxInAForm_data() { addPaths({"die form", "operation form"}); }

    void afterABoxInAForm() {
        QFETCH(QString, path);
        QFETCH(int, key);
        KeyedBoxes boxes(Qt::Key(key), 60);
        QWidget* form = nullptr;
        if (path == QLatin1String("die form")) {
            form = WindowRegistry::instance().show(QStringLiteral("frmDSC"));
        } else {
            OperationForm* operation = operationForms::create(QStringLiteral("cu"));
            QVERIFY(operation);
            operation->setTag(QStringLiteral("cu1"));
            WindowRegistry::instance().addMdiChild(operation, WindowOptions{})->show();
            form = operation;
        }
        QVERIFY(form);
        QTRY_VERIFY(form->isVisible());
        // Nothing typed: the first broken rule is told.
        auto* calculate = form->findChild<QPushButton*>(QStringLiteral("cmdCalc"));
        pressWithSpace(calculate);
        QTRY_VERIFY(!boxes.shown.isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), calculate);
        QCOMPARE(activeName(), QStringLiteral("frmMain"));
        QCOMPARE(m_main->mdiArea()->activeSubWindow(), form->parentWidget());
    }

    // The library's input box: the category list has the focus again.
    void afterTheLibraryInputBox_data() { addPaths({"new category"}); }

    void afterTheLibraryInputBox() {
        QFETCH(int, key);
        KeyedBoxes boxes(Qt::Key(key), 60);
        m_main->findChild<QAction*>(QStringLiteral("mnuLibrary"))->trigger();
        QTRY_COMPARE(focusName(), QStringLiteral("lvCategory"));
        QWidget* library = QApplication::focusWidget()->window();
        m_main->findChild<QAction*>(QStringLiteral("mnuCatAdd"))->trigger();
        QTRY_VERIFY(!boxes.shown.isEmpty());
        QTRY_COMPARE(focusName(), QStringLiteral("lvCategory"));
        QCOMPARE(QApplication::activeWindow(), library);
    }

    // A window left while a cell of the grid is being edited, and made active again (or laid
    // out again by Cascade), gives the focus to the grid at that cell: never to a button.
    void comingBackToAnOpenEdit_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Ctrl+F6") << "Ctrl+F6";
        QTest::newRow("Ctrl+Shift+F6") << "Ctrl+Shift+F6";
        QTest::newRow("toolbar key") << "toolbar key";
        QTest::newRow("Window > Cascade") << "Window > Cascade";
    }

    void comingBackToAnOpenEdit() {
        QFETCH(QString, way);
        KeyedBoxes boxes;
        m_main->findChild<QAction*>(QStringLiteral("mnuMaterial"))->trigger();
        QTRY_COMPARE(focusName(), QStringLiteral("dlstMaterial"));
        frmVolume* volume = openVolume();
        QVERIFY(volume);
        QMdiSubWindow* volumeFrame = m_main->mdiArea()->activeSubWindow();
        auto* grid = volume->findChild<QTableView*>(QStringLiteral("dgData"));
        typeEntries({"5", "A", "S"});
        const QModelIndex cell = grid->currentIndex();
        QCOMPARE(cell.column(), int(Diameter1));
        QTest::keyClick(grid, '1');
        QTest::keyClick(QApplication::focusWidget(), '2');
        QVERIFY(grid->isAncestorOf(QApplication::focusWidget())); // the cell's editor

        const auto press = [](QKeyCombination key) {
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        };
        if (way == QLatin1String("Ctrl+F6") || way == QLatin1String("Ctrl+Shift+F6")) {
            const QKeyCombination key = way == QLatin1String("Ctrl+F6")
                                            ? QKeyCombination(Qt::CTRL | Qt::Key_F6)
                                            : QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_F6);
            press(key);
            QTRY_COMPARE(focusName(), QStringLiteral("dlstMaterial"));
            press(key);
        } else if (way == QLatin1String("toolbar key")) {
            press(Qt::CTRL | Qt::SHIFT | Qt::Key_M);
            QTRY_VERIFY(WindowRegistry::instance().loaded(QStringLiteral("frmFlowchart")));
            QTRY_VERIFY(!grid->isAncestorOf(QApplication::focusWidget()));
            press(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
        } else {
            // The windows are laid out again, and the one that was active stays so.
            m_main->findChild<QAction*>(QStringLiteral("mnuWindowCascade"))->trigger();
        }
        QTRY_COMPARE(m_main->mdiArea()->activeSubWindow(), volumeFrame);
        QTRY_COMPARE(focusName(), QStringLiteral("dgData"));
        settle();
        QCOMPARE(focusName(), QStringLiteral("dgData"));
        QCOMPARE(grid->currentIndex(), cell);
        QCOMPARE(volume->sheet()->rows().at(0).d1, 12.0);
        QVERIFY(boxes.shown.isEmpty());
    }

private:
    // Each path, with its box closed by Enter and by Esc.
    static void addPaths(const QStringList& paths) {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("key");
        for (const QString& path : paths) {
            QTest::addRow("%s, Enter", qPrintable(path)) << path << int(Qt::Key_Return);
            QTest::addRow("%s, Esc", qPrintable(path)) << path << int(Qt::Key_Escape);
        }
    }

    frmMaterial* openMaterialEditor() {
        m_main->findChild<QAction*>(QStringLiteral("mnuMaterial"))->trigger();
        if (!QTest::qWaitFor([] { return focusName() == QLatin1String("dlstMaterial"); }))
            return nullptr;
        return qobject_cast<frmMaterial*>(m_main->mdiArea()->activeSubWindow()->widget());
    }

    frmVolume* openVolume() {
        m_main->toolbarButton(QStringLiteral("volume"))->trigger();
        auto* volume = WindowRegistry::instance().loadedAs<frmVolume>(QStringLiteral("frmVolume"));
        const auto gridFocused = [] { return focusName() == QLatin1String("dgData"); };
        return volume && QTest::qWaitFor(gridFocused) ? volume : nullptr;
    }

    frmMain* m_main = nullptr;
};

QTEST_MAIN(tst_FocusRule)
#include "tst_FocusRule.moc"
