// The design-flow window's OK for the three modules and for "Edit Product Details": which
// questions come, which product becomes current, which windows stay loaded.
#include "ScriptedMessages.h"
#include "ShellFixture.h"
#include "TestDatabase.h"
#include "platform/core/Database.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/core/ProductRepository.h"
#include "workbench/ui/frmAddProd.h"
#include "workbench/ui/frmFlowchart.h"
#include "workbench/ui/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <functional>

using namespace shell;

Q_DECLARE_METATYPE(msg::Answer)

namespace {

const QString kSelect = describe(QStringLiteral("Please select a product"),
                                 QStringLiteral("Product not selected"), msg::Icon::Information);
const QString kClose =
    describe(QStringLiteral("Close current product ?"), QStringLiteral("Tolvaster"),
             msg::Icon::Exclamation, msg::Buttons::YesNo);
const QString kMissing = describe(QStringLiteral("Product does not exist"), QStringLiteral("Error"),
                                  msg::Icon::Information);
const QString kNull = describe(QStringLiteral("Error: 94\nInvalid use of Null"),
                               QStringLiteral("Tolvaster"), msg::Icon::None);

// The products of the tests, as they become current.
CurrentProduct expectedProduct(const QString& key) {
    if (key == QLatin1String("Alpha"))
        return product(QStringLiteral("Alpha"), QStringLiteral("C15C"), 3, 2, 7.85e-6, 10.5f);
    if (key == QLatin1String("Alpha edited"))
        return product(QStringLiteral("Alpha"), QStringLiteral("C35"), 5, 4, 7.9e-6, 11.25f);
    if (key == QLatin1String("Beta"))
        return product(QStringLiteral("Beta"), QString(), 4, 3, 8.9e-6, 12.7f);
    if (key == QLatin1String("O'Neil"))
        return product(QStringLiteral("O'Neil"), QStringLiteral("16MnCr5"), 2, 1, 7.8e-6, 6.35f);
    return CurrentProduct{};
}

QString captionOf(const QString& productKey) {
    const QString name = expectedProduct(productKey).gProdName;
    return name.isEmpty() ? QStringLiteral("Tolvaster") : QStringLiteral("Tolvaster - ") + name;
}

QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

void pressKeys(const QList<QKeyCombination>& keys) {
    for (const QKeyCombination key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

// What the user does in a product dialog, by keys only; the dialog opens on its first box.
using DialogKeys = std::function<void()>;

// Plays the next keys on each product dialog that opens, once it is the active window (its
// Alt keys reach it only then), and notes the dialog's Tag and the product name it opened with.
// A dialog with no keys left is left with Esc.
class DialogByKeys : public QObject {
public:
    explicit DialogByKeys(QList<DialogKeys> keys) : m_keys(std::move(keys)) {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<frmAddProd*>(QApplication::activeModalWidget());
            if (!dialog || dialog == m_current || !dialog->isActiveWindow() ||
                !dialog->focusWidget())
                return;
            m_current = dialog;
            opened << dialog->tag() + QStringLiteral(": ") +
                          dialog->findChild<QLineEdit*>(QStringLiteral("tbName"))->text();
            if (m_keys.isEmpty())
                pressKeys({QKeyCombination(Qt::Key_Escape)});
            else
                m_keys.takeFirst()();
        });
        m_timer.start();
    }

    QStringList opened;

private:
    QList<DialogKeys> m_keys;
    QPointer<frmAddProd> m_current;
    QTimer m_timer;
};

// From the first box of the product dialog to its product name, selected whole.
const QList<QKeyCombination> kToName{Qt::Key_Tab, Qt::Key_Tab};

} // namespace

Q_DECLARE_METATYPE(DialogKeys)

class tst_FlowchartOk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void ok_data();
    void ok();
    void enterPressesOkOnce_data();
    void enterPressesOkOnce();
    void tabLandsOnTheChosenOption();
    void altKeysTypeNothingIntoTheProductBox();
    void longProductNameShowsFromItsStart();
    void titleNamesTheProductOfTheModule_data();
    void titleNamesTheProductOfTheModule();
    void productBoxAfterTheProductDialog_data();
    void productBoxAfterTheProductDialog();

private:
    void makeCurrentThroughOk(const QString& name);

    frmMain* m_main = nullptr;
};

void tst_FlowchartOk::initTestCase() {
    applyProgramStyle();
    installKeyboardRules();
    registerStandInWindows();
}

void tst_FlowchartOk::init() {
    testDatabase::openFresh();
    testDatabase::addProduct(QStringLiteral("Alpha"), 3, 2, 7.85e-6, 10.5, QStringLiteral("C15C"));
    testDatabase::addProduct(QStringLiteral("Beta"), 4, 3, 8.9e-6, 12.7, QStringLiteral("x"));
    testDatabase::addProduct(QStringLiteral("O'Neil"), 2, 1, 7.8e-6, 6.35,
                             QStringLiteral("16MnCr5"));
    testDatabase::addProduct(QStringLiteral("NullEq"), 3, 2, 7.85e-6, 8, QStringLiteral("C15C"));
    testDatabase::addProduct(QStringLiteral("NullDia"), 3, 2, 7.85e-6, 8, QStringLiteral("C15C"));
    QSqlDatabase db = database::main();
    database::exec(db,
                   QStringLiteral("UPDATE product_data SET material = NULL WHERE name = 'Beta'"));
    database::exec(db, QStringLiteral("UPDATE product_data SET equalizing_station = NULL WHERE "
                                      "name = 'NullEq'"));
    database::exec(
        db, QStringLiteral("UPDATE product_data SET wire_dia = NULL WHERE name = 'NullDia'"));

    currentProduct() = CurrentProduct{};
    m_main = new frmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

void tst_FlowchartOk::cleanup() {
    delete m_main;
    m_main = nullptr;
    settle();
    currentProduct() = CurrentProduct{};
    testDatabase::close();
}

// The way a designer makes a product current: option 0 and OK, then back to the menu.
void tst_FlowchartOk::makeCurrentThroughOk(const QString& name) {
    ScriptedMessages none;
    pressOk(flowchart(), frmFlowchart::VolumeCalculations, name);
    VERIFY_MESSAGES(none);
    QCOMPARE(currentProduct().gProdName, name);
    QVERIFY(WindowRegistry::instance().close(kVolume));
    QCOMPARE(loadedWindows(), QStringList());
    QVERIFY(m_main->showFlowchart());
}

void tst_FlowchartOk::ok_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("current");    // "" or "Alpha", made current through OK first
    QTest::addColumn<QString>("other");      // another window: "", "shown" or "hidden"
    QTest::addColumn<QString>("text");       // the combo's text
    QTest::addColumn<msg::Answer>("answer"); // to "Close current product ?"
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("product"); // the current product afterwards
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QString>("dialog"); // the product dialog's Tag, when it is shown

    const auto Yes = msg::Answer::Yes;
    const auto No = msg::Answer::No;
    const QStringList none;
    const QStringList flowOnly{kFlowchart};
    const QStringList flowAndOther{kFlowchart, kOther};

    // While Alpha is current, its row is edited in the database ("Alpha edited").
    struct Module {
        int option;
        const char* label;
        QString window;
    };
    for (const Module& m : {Module{0, "volume", kVolume}, Module{5, "load/pressure", kPressureLoad},
                            Module{6, "mid upset", kMidUpset}}) {
        const QStringList module{m.window};
        const QStringList moduleAndOther = sorted({m.window, kOther});
        auto row = [&](const char* name) {
            return &QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(
                QString::fromLatin1(m.label), QString::fromLatin1(name))));
        };
        *row("empty text") << m.option << "Alpha"
                           << "shown"
                           << "" << Yes << QStringList{kSelect} << "Alpha" << flowAndOther << "";
        *row("current product again, other window open")
            << m.option << "Alpha"
            << "shown"
            << "Alpha" << Yes << none << "Alpha" << moduleAndOther << "";
        *row("current product again, no other window")
            << m.option << "Alpha"
            << ""
            << "Alpha" << Yes << none << "Alpha" << module << "";
        *row("another product, no other window") << m.option << "Alpha"
                                                 << ""
                                                 << "Beta" << Yes << none << "Beta" << module << "";
        *row("another product, other window open, Yes")
            << m.option << "Alpha"
            << "shown"
            << "Beta" << Yes << QStringList{kClose} << "Beta" << module << "";
        *row("another product, hidden window loaded, Yes")
            << m.option << "Alpha"
            << "hidden"
            << "Beta" << Yes << QStringList{kClose} << "Beta" << module << "";
        *row("another product, other window open, No")
            << m.option << "Alpha"
            << "shown"
            << "Beta" << No << QStringList{kClose} << "Alpha" << flowAndOther << "";
        *row("missing product, no other window")
            << m.option << "Alpha"
            << ""
            << "Gamma" << Yes << QStringList{kMissing} << "Alpha" << flowOnly << "";
        *row("missing product, other window open, Yes")
            << m.option << "Alpha"
            << "shown"
            << "Gamma" << Yes << QStringList{kClose, kMissing} << "Alpha" << flowOnly << "";
        *row("missing product, other window open, No")
            << m.option << "Alpha"
            << "shown"
            << "Gamma" << No << QStringList{kClose} << "Alpha" << flowAndOther << "";
        *row("name differing in letter case, no other window")
            << m.option << "Alpha"
            << ""
            << "ALPHA" << Yes << none << "Alpha edited" << module << "";
        *row("name differing in letter case, other window open, Yes")
            << m.option << "Alpha"
            << "shown"
            << "alpha" << Yes << QStringList{kClose} << "Alpha edited" << module << "";
        *row("name differing in letter case, other window open, No")
            << m.option << "Alpha"
            << "shown"
            << "alpha" << No << QStringList{kClose} << "Alpha" << flowAndOther << "";
        *row("no product yet, other window open, Yes")
            << m.option << ""
            << "shown"
            << "Beta" << Yes << QStringList{kClose} << "Beta" << module << "";
        *row("no product yet, empty text")
            << m.option << ""
            << ""
            << "" << Yes << QStringList{kSelect} << "" << flowOnly << "";
        *row("no product yet, missing product")
            << m.option << ""
            << ""
            << "Gamma" << Yes << QStringList{kMissing} << "" << flowOnly << "";
        *row("name with an apostrophe") << m.option << "Alpha"
                                        << ""
                                        << "O'Neil" << Yes << none << "O'Neil" << module << "";
        *row("Null equalizing station, other window open, Yes")
            << m.option << "Alpha"
            << "shown"
            << "NullEq" << Yes << QStringList{kClose, kNull} << "Alpha" << flowOnly << "";
        *row("Null wire diameter")
            << m.option << "Alpha"
            << ""
            << "NullDia" << Yes << QStringList{kNull} << "Alpha" << flowOnly << "";
        *row("Null equalizing station, no product yet")
            << m.option << ""
            << ""
            << "NullEq" << Yes << QStringList{kNull} << "" << flowOnly << "";
    }

    // "Edit Product Details": the question only for the current product; the product dialog
    // (closed by the test) changes nothing here.
    QTest::newRow("edit: empty text")
        << 1 << "Alpha"
        << "shown"
        << "" << Yes << QStringList{kSelect} << "Alpha" << flowAndOther << "";
    QTest::newRow("edit: current product, other window open, No")
        << 1 << "Alpha"
        << "shown"
        << "Alpha" << No << QStringList{kClose} << "Alpha" << flowAndOther << "";
    QTest::newRow("edit: current product, other window open, Yes")
        << 1 << "Alpha"
        << "shown"
        << "Alpha" << Yes << QStringList{kClose} << "Alpha" << flowOnly << "edit";
    QTest::newRow("edit: current product, no other window")
        << 1 << "Alpha"
        << ""
        << "Alpha" << Yes << none << "Alpha" << flowOnly << "edit";
    QTest::newRow("edit: another product, other window open")
        << 1 << "Alpha"
        << "shown"
        << "Beta" << Yes << none << "Alpha" << flowAndOther << "edit";
    QTest::newRow("edit: name differing in letter case, other window open")
        << 1 << "Alpha"
        << "shown"
        << "ALPHA" << Yes << none << "Alpha" << flowAndOther << "edit";
    QTest::newRow("edit: missing product")
        << 1 << "Alpha"
        << ""
        << "Gamma" << Yes << QStringList{kMissing} << "Alpha" << flowOnly << "";
    QTest::newRow("edit: no product yet, other window open")
        << 1 << ""
        << "shown"
        << "Beta" << Yes << none << "" << flowAndOther << "edit";
}

void tst_FlowchartOk::ok() {
    QFETCH(int, option);
    QFETCH(QString, current);
    QFETCH(QString, other);
    QFETCH(QString, text);
    QFETCH(msg::Answer, answer);
    QFETCH(QStringList, messages);
    QFETCH(QString, product);
    QFETCH(QStringList, loaded);
    QFETCH(QString, dialog);

    WindowRegistry& registry = WindowRegistry::instance();
    if (!current.isEmpty()) {
        makeCurrentThroughOk(current);
        if (QTest::currentTestFailed())
            return;
        // Edited meanwhile: not picked up until the product is chosen again.
        database::exec(database::main(),
                       QStringLiteral("UPDATE product_data SET no_of_stations = 5, "
                                      "equalizing_station = 4, density = 7.9e-6, wire_dia = 11.25, "
                                      "material = 'C35' WHERE name = ?"),
                       {current});
    }
    if (other == QLatin1String("shown"))
        QVERIFY(registry.show(kOther));
    else if (other == QLatin1String("hidden"))
        QVERIFY(registry.load(kOther) && !registry.loaded(kOther)->isVisible());
    frmFlowchart* flow = flowchart();
    QVERIFY(flow);
    const QString captionBefore = m_main->windowTitle();
    QCOMPARE(captionBefore, captionOf(current));

    ScriptedMessages boxes;
    for (const QString& m : messages)
        boxes.expect(m.section(QLatin1String(" | "), 0, 0)
                         .replace(QLatin1String("\\n"), QLatin1String("\n")),
                     m == kClose ? answer : msg::Answer::Ok);
    ModalCloser closer;
    pressOk(flow, option, text);
    if (QTest::currentTestFailed())
        return;
    const QStringList windows = loadedWindows();

    VERIFY_MESSAGES(boxes);
    QCOMPARE(describeAll(boxes.shown), messages);
    QCOMPARE(closer.seen, dialog.isEmpty() ? QStringList() : QStringList(dialog));
    QCOMPARE(describe(currentProduct()), describe(expectedProduct(product)));
    QCOMPARE(m_main->windowTitle(), captionOf(product));
    QCOMPARE(windows, loaded);

    const bool flowOpen = loaded.contains(kFlowchart);
    if (flowOpen) {
        QVERIFY(flowchart()->isVisible());
        // After the product dialog the combo shows the current product again.
        const QString comboText = !dialog.isEmpty() && !currentProduct().gProdName.isEmpty()
                                      ? currentProduct().gProdName
                                      : text;
        QCOMPARE(flowchart()->dcbName()->currentText(), comboText);
        if (messages.value(0) == kSelect)
            QTRY_VERIFY(flowchart()->dcbName()->hasFocus());
    }
    for (const QString& module : {kVolume, kPressureLoad, kMidUpset}) {
        if (!windows.contains(module))
            continue;
        QWidget* frame = registry.frameOf(registry.loaded(module));
        QVERIFY2(frame->isVisible(), qPrintable(module));
        if (module == kPressureLoad)
            QCOMPARE(frame->pos(), QPoint(pixels(50), pixels(50)));
    }
    // The module doors on the toolbar are open exactly when a product is current.
    const bool productOpen = !expectedProduct(product).gProdName.isEmpty();
    QCOMPARE(m_main->toolbarButton(QStringLiteral("volume"))->isEnabled(), productOpen);
    QCOMPARE(m_main->toolbarButton(QStringLiteral("load_press"))->isEnabled(), productOpen);
}

void tst_FlowchartOk::enterPressesOkOnce_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("loaded");

    QTest::newRow("empty text") << "" << QStringList{kSelect} << QStringList{kFlowchart};
    QTest::newRow("missing product") << "Gamma" << QStringList{kMissing} << QStringList{kFlowchart};
    QTest::newRow("a product") << "Beta" << QStringList() << QStringList{kPressureLoad};
}

void tst_FlowchartOk::enterPressesOkOnce() {
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, loaded);

    frmFlowchart* flow = flowchart();
    QVERIFY(flow);
    QCOMPARE(flow->selectedOption(), frmFlowchart::FormingLoad); // every opening starts on it
    QComboBox* combo = flow->dcbName();
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    QTest::keyClicks(combo, text);
    QCOMPARE(combo->currentText(), text);

    ScriptedMessages boxes;
    for (const QString& m : messages)
        boxes.expect(m.section(QLatin1String(" | "), 0, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    VERIFY_MESSAGES(boxes);
    QCOMPARE(describeAll(boxes.shown), messages);
    QCOMPARE(loadedWindows(), loaded);
    if (!messages.isEmpty())
        QCOMPARE(flowchart()->dcbName()->currentText(), text);
}

// The options are one tab stop: Tab from Cancel lands on the chosen option, the arrow keys
// choose another, and Tab then leaves the group.
void tst_FlowchartOk::tabLandsOnTheChosenOption() {
    frmFlowchart* flow = flowchart();
    QVERIFY(flow);
    auto option = [flow](int i) {
        return flow->findChild<QWidget*>(QStringLiteral("optProd%1").arg(i));
    };
    auto focusName = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    flow->findChild<QWidget*>(QStringLiteral("CancelButton"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("optProd5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(focusName(), QStringLiteral("optProd0"));
    QVERIFY(qobject_cast<QAbstractButton*>(option(0))->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!focusName().startsWith(QLatin1String("optProd")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("optProd0"));
}

// Alt with a letter that no button or menu has types nothing into "Selet Product".
void tst_FlowchartOk::altKeysTypeNothingIntoTheProductBox() {
    ScriptedMessages none;
    auto* box = flowchart()->findChild<QComboBox*>(QStringLiteral("dcbName"));
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("Xy")); // begins no product's name
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Z, Qt::Key_Q})
        QTest::keyClick(box, key, Qt::AltModifier);
    QCOMPARE(box->currentText(), QStringLiteral("Xy"));
    QVERIFY(box->hasFocus());
    QVERIFY(m_main->isVisible());
    VERIFY_MESSAGES(none);
}

// The current product's name, longer than the box, shows its first characters.
void tst_FlowchartOk::longProductNameShowsFromItsStart() {
    const QString name = QStringLiteral("M8x30 SHCS ISO 4762");
    testDatabase::addProduct(name);
    makeCurrentThroughOk(name);
    auto* box = flowchart()->findChild<QComboBox*>(QStringLiteral("dcbName"));
    QCOMPARE(box->currentText(), name);
    QTRY_COMPARE(box->lineEdit()->cursorPosition(), 0);
    QVERIFY2(box->lineEdit()->fontMetrics().horizontalAdvance(name) >
                 box->lineEdit()->contentsRect().width(),
             "the name fits the box: the test shows nothing");
    // Entered by Tab: selected whole, shown from its start.
    flowchart()->findChild<QWidget*>(QStringLiteral("cmdOK"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(box->hasFocus());
    QTRY_COMPARE(box->lineEdit()->cursorPosition(), 0);
    QCOMPARE(box->lineEdit()->selectedText(), name);
    // Typed anew and left by Tab.
    box->lineEdit()->end(false);
    QTest::keyClicks(box, QStringLiteral(" B"));
    QCOMPARE(box->lineEdit()->cursorPosition(), name.size() + 2);
    QTest::keyClick(box, Qt::Key_Tab);
    QTRY_VERIFY(!box->hasFocus());
    QTRY_COMPARE(box->lineEdit()->cursorPosition(), 0);
}

// Every module opened from the design-flow window names its product in the title bar: another
// product, and the current one after the toolbar's "menu" has set the title back.
void tst_FlowchartOk::titleNamesTheProductOfTheModule_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("door"); // how the design-flow window is shown again
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("module");
    const struct {
        frmFlowchart::Option option;
        const char* name;
        QString module;
    } modules[] = {{frmFlowchart::VolumeCalculations, "volume", kVolume},
                   {frmFlowchart::FormingLoad, "load", kPressureLoad},
                   {frmFlowchart::MidUpset, "mid upset", kMidUpset}};
    for (const auto& m : modules) {
        QTest::addRow("%s, current product after the toolbar's menu", m.name)
            << int(m.option) << "menu"
            << "Alpha" << m.module;
        QTest::addRow("%s, current product after File > Menu", m.name) << int(m.option) << "mnuMenu"
                                                                       << "Alpha" << m.module;
        QTest::addRow("%s, another product after the toolbar's menu", m.name)
            << int(m.option) << "menu"
            << "Beta" << m.module;
    }
}

void tst_FlowchartOk::titleNamesTheProductOfTheModule() {
    QFETCH(int, option);
    QFETCH(QString, door);
    QFETCH(QString, text);
    QFETCH(QString, module);
    ScriptedMessages none;
    pressOk(flowchart(), frmFlowchart::VolumeCalculations, QStringLiteral("Alpha"));
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Tolvaster - Alpha"));
    if (door == QLatin1String("menu"))
        m_main->toolbarButton(door)->trigger();
    else
        m_main->findChild<QAction*>(door)->trigger();
    QCOMPARE(m_main->windowTitle(), door == QLatin1String("menu")
                                        ? QStringLiteral("Tolvaster")
                                        : QStringLiteral("Tolvaster - Alpha"));
    frmFlowchart* flow = flowchart();
    QVERIFY(flow);

    // The other windows close without a question: the stand-ins store nothing.
    if (text != currentProduct().gProdName)
        none.expect(QStringLiteral("Close current product ?"), msg::Answer::Yes);
    pressOk(flow, option, text);
    VERIFY_MESSAGES(none);
    QVERIFY(loadedWindows().contains(module));
    QCOMPARE(currentProduct().gProdName, text);
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Tolvaster - ") + text);
}

// After the product dialog, "Selet Product:" shows the product just stored, or the current
// product when nothing was stored, with the focus and its text selected; the first Enter
// presses OK, which opens the product shown.
void tst_FlowchartOk::productBoxAfterTheProductDialog_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<DialogKeys>("keys");
    QTest::addColumn<QString>("shown");   // in the box after the dialog
    QTest::addColumn<QString>("current"); // the current product afterwards
    // Then Enter again with the same option, or with "Forging Load And Pressure Calculations".
    QTest::addColumn<bool>("thenLoad");
    QTest::addColumn<QStringList>("opened"); // the product dialogs, in order

    const DialogKeys esc = [] { pressKeys({QKeyCombination(Qt::Key_Escape)}); };
    const DialogKeys exitKey = [] { pressKeys({Qt::ALT | Qt::Key_X}); };
    auto renameAndUpdate = [](const QString& name, QKeyCombination key) -> DialogKeys {
        return [name, key] {
            pressKeys(kToName);
            QTest::keyClicks(QApplication::focusWidget(), name);
            pressKeys({key});
        };
    };
    const DialogKeys addZeta = [] {
        pressKeys(kToName);
        // Product, part number, material, stations, equalizing station, density, bar diameter.
        for (const char* typed : {"Zeta", "", "", "2", "1", "7.85", "6"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
            pressKeys({QKeyCombination(Qt::Key_Tab)});
        }
        pressKeys({Qt::ALT | Qt::Key_A});
    };
    const int edit = frmFlowchart::EditProduct;
    const int add = frmFlowchart::AddProduct;
    const QStringList editBeta{QStringLiteral("edit: Beta")};

    QTest::newRow("add, Esc") << add << "Beta" << esc << "Alpha"
                              << "Alpha" << false << QStringList{"new: ", "new: "};
    QTest::newRow("add, Alt+A") << add << "" << addZeta << "Zeta"
                                << "Alpha" << false << QStringList{"new: ", "new: "};
    QTest::newRow("add, Alt+A, then load") << add << "" << addZeta << "Zeta"
                                           << "Zeta" << true << QStringList{"new: "};
    QTest::newRow("edit another, Esc")
        << edit << "Beta" << esc << "Alpha"
        << "Alpha" << false << QStringList{"edit: Beta", "edit: Alpha"};
    QTest::newRow("edit another, E&xit")
        << edit << "Beta" << exitKey << "Alpha"
        << "Alpha" << false << QStringList{"edit: Beta", "edit: Alpha"};
    QTest::newRow("edit another, Enter")
        << edit << "Beta" << renameAndUpdate("Beta", Qt::Key_Return) << "Beta"
        << "Alpha" << false << QStringList{"edit: Beta", "edit: Beta"};
    QTest::newRow("edit another, renamed, Alt+U")
        << edit << "Beta" << renameAndUpdate("Beta2", Qt::ALT | Qt::Key_U) << "Beta2"
        << "Alpha" << false << QStringList{"edit: Beta", "edit: Beta2"};
    QTest::newRow("edit another, renamed, Alt+U, then load")
        << edit << "Beta" << renameAndUpdate("Beta2", Qt::ALT | Qt::Key_U) << "Beta2"
        << "Beta2" << true << editBeta;
    QTest::newRow("edit the current one, renamed, Alt+U")
        << edit << "Alpha" << renameAndUpdate("Alpha2", Qt::ALT | Qt::Key_U) << "Alpha2"
        << "Alpha2" << false << QStringList{"edit: Alpha", "edit: Alpha2"};
}

void tst_FlowchartOk::productBoxAfterTheProductDialog() {
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(DialogKeys, keys);
    QFETCH(QString, shown);
    QFETCH(QString, current);
    QFETCH(bool, thenLoad);
    QFETCH(QStringList, opened);
    makeCurrentThroughOk(QStringLiteral("Alpha"));
    if (QTest::currentTestFailed())
        return;
    ScriptedMessages none;
    frmFlowchart* flow = flowchart();
    flow->selectOption(frmFlowchart::Option(option));
    QComboBox* box = flow->dcbName();
    box->setEditText(text);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());

    DialogByKeys dialogs({keys});
    pressKeys({QKeyCombination(Qt::Key_Return)});
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(box->lineEdit()->selectedText(), shown);
    QCOMPARE(currentProduct().gProdName, thenLoad ? QStringLiteral("Alpha") : current);

    if (thenLoad)
        flow->selectOption(frmFlowchart::FormingLoad);
    // The first Enter: another dialog (left with Esc), or the module.
    pressKeys({QKeyCombination(Qt::Key_Return)});
    settle();
    QCOMPARE(dialogs.opened, opened);
    QCOMPARE(currentProduct().gProdName, current);
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Tolvaster - ") + current);
    QCOMPARE(loadedWindows(), thenLoad ? QStringList{kPressureLoad} : QStringList{kFlowchart});
    VERIFY_MESSAGES(none);
}

QTEST_MAIN(tst_FlowchartOk)
#include "tst_FlowchartOk.moc"
