// Deleting and cloning a product through the design-flow window: the questions, the rows of
// product_data, shape_data and LOAD_PRESS, and a failure in the middle of the write.
#include "ScriptedMessages.h"
#include "ShellFixture.h"
#include "TestDatabase.h"
#include "platform/core/Database.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/ui/frmFlowchart.h"
#include "workbench/ui/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QtTest>

using namespace shell;

using Answers = QList<msg::Answer>;
using OptString = std::optional<QString>;
// Registering both list and optional types lets the data functions put them in columns with
// addColumn and lets the test functions read them back with QFETCH.
Q_DECLARE_METATYPE(Answers)
Q_DECLARE_METATYPE(OptString)

namespace {

// Each expected box is held as the " | "-separated description that describe() produces, with the
// text first. expectBoxes takes that text back out, and describeAll output is compared against
// these strings in full, so title, icon and buttons are checked as well.
const QString kSelect = describe(QStringLiteral("Please select a product"),
                                 QStringLiteral("Product not selected"), msg::Icon::Information);
const QString kClose =
    describe(QStringLiteral("Close current product ?"), QStringLiteral("Tolvaster"),
             msg::Icon::Exclamation, msg::Buttons::YesNo);
const QString kMissing = describe(QStringLiteral("Product does not exist"), QStringLiteral("Error"),
                                  msg::Icon::Information);
const QString kCloneName =
    describe(QStringLiteral("Name of the new product:"), QStringLiteral("Clone Product"),
             msg::Icon::None, msg::Buttons::OkCancel);
const QString kEnterName = describe(QStringLiteral("Please enter a name for the new product"),
                                    QStringLiteral("Clone Product"), msg::Icon::Exclamation);

// The question quotes the name as stored. The "bETA" row therefore still expects the text with
// "Beta".
QString deleteQuestion(const QString& name) {
    return describe(
        QStringLiteral("Delete product \"%1\" with all its sections and forming operations ?")
            .arg(name),
        QStringLiteral("Delete Product"), msg::Icon::Exclamation, msg::Buttons::YesNo, true);
}

// Unlike deleteQuestion, this quotes the name as typed into the input box, so "aLPHA" and "BETA"
// appear in the expected text with their original letter case.
QString nameTaken(const QString& name) {
    return describe(QStringLiteral("A product named \"%1\" already exists").arg(name),
                    QStringLiteral("Clone Product"), msg::Icon::Exclamation);
}

// O'Neil carries an apostrophe so that a name quoted straight into SQL text would break the delete
// and clone statements.
const QStringList kProducts{QStringLiteral("Alpha"), QStringLiteral("Beta"),
                            QStringLiteral("O'Neil")};
// product_data holds one row per product, and each of the other two tables holds two rows per
// product from addRowsOf. The clone checks rely on this, comparing product_data separately from
// the rest.
const QStringList kTables{QStringLiteral("product_data"), QStringLiteral("shape_data"),
                          QStringLiteral("LOAD_PRESS")};

// Two sections and two forming operations per product, with values of its own.
void addRowsOf(const QString& name, int seed) {
    // Together with the product_data row from addProduct, this gives every product five rows.
    // Example for seed 2, i = 1: d1 = 2.5, height = 10, volume = 2 * 100.25 + 1 = 201.5, and v1 =
    // "3". Only the second section gets the "+" cavity, and LOAD_PRESS srno runs 0 and 1 with
    // operations cu then oe.
    QSqlDatabase db = database::main();
    for (int i = 1; i <= 2; ++i) {
        database::exec(db,
                       QStringLiteral("INSERT INTO shape_data (name, station, section_no, cavity, "
                                      "code, d1, d2, height, radius, angle, volume) VALUES "
                                      "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {name, 1, i, i == 2 ? QStringLiteral("+") : QString(), QStringLiteral("C"),
                        seed + 0.5 * i, QVariant(), 10.0 * i, QVariant(), 30, seed * 100.25 + i});
        database::exec(db,
                       QStringLiteral("INSERT INTO LOAD_PRESS (name, srno, operation, v1, v2, dc1, "
                                      "sc5) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {name, i - 1, i == 1 ? QStringLiteral("cu") : QStringLiteral("oe"),
                        QString::number(seed + i), QStringLiteral("0.5"), QStringLiteral("12"),
                        QString::number(seed)});
    }
}

// An empty name means no current product, and the main window then shows the bare program name.
QString captionFor(const QString& name) {
    return name.isEmpty() ? QStringLiteral("Tolvaster") : QStringLiteral("Tolvaster - ") + name;
}

// Reads the items in combo order, so a reordering of the product list also fails a comparison.
QStringList comboItems(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Snapshot of every row of the three tables, keyed by table name. Comparing two snapshots shows
// any row added, removed or changed anywhere, not just for one product.
QMap<QString, QStringList> allTables() {
    QMap<QString, QStringList> all;
    for (const QString& t : kTables)
        all[t] = tableRows(t);
    return all;
}

// Queues one expectation per message, in order. The clone-name box gets the scripted input, where
// nullopt stands for cancelling it. Yes/No boxes take the next answer, falling back to No once the
// list runs out. Every other box is just expected. answers is taken by value, so takeFirst
// consumes only this copy.
void expectBoxes(ScriptedMessages& boxes, const QStringList& messages, Answers answers,
                 const OptString& input = std::nullopt) {
    for (const QString& m : messages) {
        // The text is the first field, and a literal backslash-n in a description stands for a
        // real line break in the box.
        const QString text = m.section(QLatin1String(" | "), 0, 0)
                                 .replace(QLatin1String("\\n"), QLatin1String("\n"));
        if (m == kCloneName)
            boxes.expectInput(text, input);
        else if (m.contains(QLatin1String(" | Yes/No")))
            boxes.expect(text, answers.isEmpty() ? msg::Answer::No : answers.takeFirst());
        else
            boxes.expect(text);
    }
}

} // namespace

// init rebuilds the database for every data row, so the rows and windows of one case never reach
// the next.
class tst_FlowchartProducts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void deleteProduct_data();
    void deleteProduct();
    void cloneProduct_data();
    void cloneProduct();
    void failureAmidWriteChangesNothing_data();
    void failureAmidWriteChangesNothing();

private:
    // Makes Alpha current through OK and leaves its volume window open with another window.
    void openAlphaWithWindows(bool windows);

    // Created in init and deleted in cleanup, before the database is closed.
    frmMain* m_main = nullptr;
};

void tst_FlowchartProducts::initTestCase() {
    applyProgramStyle();
    installKeyboardRules();
    registerStandInWindows();
}

// Beta gets company, machine, partno and designer filled in, so a clone of Beta must carry
// non-default product_data columns too.
void tst_FlowchartProducts::init() {
    testDatabase::openFresh();
    testDatabase::addProduct(QStringLiteral("Alpha"), 3, 2, 7.85e-6, 10.5, QStringLiteral("C15C"));
    testDatabase::addProduct(QStringLiteral("Beta"), 4, 3, 8.9e-6, 12.7, QStringLiteral("C35"));
    testDatabase::addProduct(QStringLiteral("O'Neil"), 2, 1, 7.8e-6, 6.35,
                             QStringLiteral("16MnCr5"));
    database::exec(database::main(),
                   QStringLiteral("UPDATE product_data SET company = 'Acme', machine = 'NP 24', "
                                  "partno = 'B-77', designer = 'R. Lind' WHERE name = 'Beta'"));
    addRowsOf(QStringLiteral("Alpha"), 1);
    addRowsOf(QStringLiteral("Beta"), 2);
    addRowsOf(QStringLiteral("O'Neil"), 3);

    // Cleared before frmMain is built, so the window starts without an open product.
    currentProduct() = CurrentProduct{};
    m_main = new frmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

// The main window is destroyed and settle() runs before the current product is cleared and the
// database closed.
void tst_FlowchartProducts::cleanup() {
    delete m_main;
    m_main = nullptr;
    settle();
    currentProduct() = CurrentProduct{};
    testDatabase::close();
}

// Pressing OK with VolumeCalculations on Alpha must make Alpha current without any message box,
// and it closes the design-flow window. With windows set, another window is shown beside the
// volume window. Otherwise the volume window is closed, leaving no other window open. Finally the
// design-flow window is shown again for the test's own press.
void tst_FlowchartProducts::openAlphaWithWindows(bool windows) {
    ScriptedMessages none;
    pressOk(flowchart(), frmFlowchart::VolumeCalculations, QStringLiteral("Alpha"));
    VERIFY_MESSAGES(none);
    QCOMPARE(currentProduct().gProdName, QStringLiteral("Alpha"));
    settle(); // the closed design-flow window is gone before it is shown again
    if (windows)
        QVERIFY(WindowRegistry::instance().show(kOther));
    else
        QVERIFY(WindowRegistry::instance().close(kVolume));
    QVERIFY(m_main->showFlowchart());
}

// An empty "deleted" means no product loses its rows. An empty "current" means no product is open
// afterwards.
void tst_FlowchartProducts::deleteProduct_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("alphaOpen");  // Alpha current, its volume window and another open
    QTest::addColumn<Answers>("answers"); // to the Yes/No questions, in order
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("deleted"); // the product whose rows are gone
    QTest::addColumn<QString>("current"); // the current product afterwards

    const auto Yes = msg::Answer::Yes;
    const auto No = msg::Answer::No;
    const QStringList allWindows = {kFlowchart, kVolume, kOther};

    QTest::newRow("another product, Yes")
        << "Beta" << true << Answers{Yes} << QStringList{deleteQuestion("Beta")} << "Beta"
        << "Alpha";
    QTest::newRow("another product, No")
        << "Beta" << true << Answers{No} << QStringList{deleteQuestion("Beta")} << ""
        << "Alpha";
    QTest::newRow("name with an apostrophe")
        << "O'Neil" << false << Answers{Yes} << QStringList{deleteQuestion("O'Neil")} << "O'Neil"
        << "Alpha";
    QTest::newRow("name typed in other letter case")
        << "bETA" << false << Answers{Yes} << QStringList{deleteQuestion("Beta")} << "Beta"
        << "Alpha";
    // Deleting the current product while other windows are open asks a second question, kClose,
    // and both Yes answers are needed for the rows to go.
    QTest::newRow("current product, other windows closed on Yes")
        << "Alpha" << true << Answers{Yes, Yes} << QStringList{deleteQuestion("Alpha"), kClose}
        << "Alpha"
        << "";
    // Yes to deleting but No to closing the windows leaves everything as it was, Alpha included.
    QTest::newRow("current product, No to closing the windows")
        << "Alpha" << true << Answers{Yes, No} << QStringList{deleteQuestion("Alpha"), kClose} << ""
        << "Alpha";
    // Without another window open, only the delete question is asked before the current product is
    // deleted.
    QTest::newRow("current product, no other window")
        << "Alpha" << false << Answers{Yes} << QStringList{deleteQuestion("Alpha")} << "Alpha"
        << "";
    QTest::newRow("current product typed in other letter case")
        << "ALPHA" << true << Answers{Yes, Yes} << QStringList{deleteQuestion("Alpha"), kClose}
        << "Alpha"
        << "";
    // Neither the empty text nor the unknown name reaches a Yes/No question, so no answers are
    // given.
    QTest::newRow("empty text") << "" << true << Answers{} << QStringList{kSelect} << ""
                                << "Alpha";
    QTest::newRow("missing product") << "Gamma" << true << Answers{} << QStringList{kMissing} << ""
                                     << "Alpha";
}

void tst_FlowchartProducts::deleteProduct() {
    QFETCH(QString, text);
    QFETCH(bool, alphaOpen);
    QFETCH(Answers, answers);
    QFETCH(QStringList, messages);
    QFETCH(QString, deleted);
    QFETCH(QString, current);

    openAlphaWithWindows(alphaOpen);
    // A QVERIFY failing inside the helper returns only from the helper, so the test must stop here
    // itself.
    if (QTest::currentTestFailed())
        return;
    const CurrentProduct alpha = currentProduct();
    const QStringList windowsBefore = loadedWindows();
    QMap<QString, QStringList> rowsBefore;
    for (const QString& p : kProducts)
        rowsBefore[p] = productRows(p);
    // Guards the fixture: Beta must hold five rows, otherwise a delete that removed too little
    // could still pass.
    QCOMPARE(rowsBefore.value(QStringLiteral("Beta")).size(), 5);
    const QStringList itemsBefore = comboItems(flowchart()->dcbName());

    ScriptedMessages boxes;
    expectBoxes(boxes, messages, answers);
    pressOk(flowchart(), frmFlowchart::DeleteProduct, text);
    if (QTest::currentTestFailed())
        return;
    // Taken before the message check, while the windows left by the delete are still in place.
    const QStringList windows = loadedWindows();
    VERIFY_MESSAGES(boxes);
    QCOMPARE(describeAll(boxes.shown), messages);

    // Only the deleted product's rows may vanish, and the rows of every other product must be
    // unchanged.
    for (const QString& p : kProducts)
        QCOMPARE(productRows(p), p == deleted ? QStringList() : rowsBefore.value(p));

    QVERIFY(flowchart());
    // When nothing is deleted, removeAll of the empty name is expected to leave the list as it
    // was.
    QStringList items = itemsBefore;
    items.removeAll(deleted);
    QCOMPARE(comboItems(flowchart()->dcbName()), items);
    // After a delete the combo shows the current product again (nothing when it was deleted).
    if (!deleted.isEmpty())
        QCOMPARE(flowchart()->dcbName()->currentText(), current);

    if (current.isEmpty()) {
        // The deleted product was current: no product is open any more.
        QCOMPARE(describe(currentProduct()), describe(CurrentProduct{}));
        QCOMPARE(windows, QStringList{kFlowchart});
    } else {
        QCOMPARE(describe(currentProduct()), describe(alpha));
        // value(1) yields a default answer when there was no second answer, and the contains check
        // keeps that from counting. Windows are expected closed only when kClose was asked and
        // answered Yes.
        const bool closedForIt = messages.contains(kClose) && answers.value(1) == msg::Answer::Yes;
        QCOMPARE(windows, closedForIt ? QStringList{kFlowchart} : windowsBefore);
    }
    QCOMPARE(m_main->windowTitle(), captionFor(current));
    // Both toolbar buttons are expected enabled exactly when a product is still current.
    QCOMPARE(m_main->toolbarButton(QStringLiteral("volume"))->isEnabled(), !current.isEmpty());
    QCOMPARE(m_main->toolbarButton(QStringLiteral("load_press"))->isEnabled(), !current.isEmpty());
}

// An empty "created" means no product is added and no table row changes.
void tst_FlowchartProducts::cloneProduct_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptString>("newName"); // typed into the input box; nullopt: cancelled
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("created"); // the product that is added

    QTest::newRow("copies the product with its sections and operations")
        << "Beta" << OptString("Delta") << QStringList{kCloneName} << "Delta";
    QTest::newRow("name with an apostrophe, old and new")
        << "O'Neil" << OptString("O'Neil's copy") << QStringList{kCloneName} << "O'Neil's copy";
    QTest::newRow("source typed in other letter case")
        << "beta" << OptString("Delta") << QStringList{kCloneName} << "Delta";
    QTest::newRow("empty name refused")
        << "Beta" << OptString("") << QStringList{kCloneName, kEnterName} << "";
    QTest::newRow("blank name refused")
        << "Beta" << OptString("   ") << QStringList{kCloneName, kEnterName} << "";
    QTest::newRow("existing name refused")
        << "Beta" << OptString("Alpha") << QStringList{kCloneName, nameTaken("Alpha")} << "";
    QTest::newRow("existing name in other letter case refused")
        << "Beta" << OptString("aLPHA") << QStringList{kCloneName, nameTaken("aLPHA")} << "";
    QTest::newRow("its own name in other letter case refused")
        << "Beta" << OptString("BETA") << QStringList{kCloneName, nameTaken("BETA")} << "";
    QTest::newRow("cancelled") << "Beta" << OptString() << QStringList{kCloneName} << "";
    QTest::newRow("empty text") << "" << OptString() << QStringList{kSelect} << "";
    QTest::newRow("missing product") << "Gamma" << OptString() << QStringList{kMissing} << "";
}

// Alpha stays current with its volume window and another window open, so the final checks can show
// that cloning leaves both alone.
void tst_FlowchartProducts::cloneProduct() {
    QFETCH(QString, text);
    QFETCH(OptString, newName);
    QFETCH(QStringList, messages);
    QFETCH(QString, created);

    openAlphaWithWindows(true);
    if (QTest::currentTestFailed())
        return;
    const CurrentProduct alpha = currentProduct();
    const QStringList windowsBefore = loadedWindows();
    const auto tablesBefore = allTables();
    const QStringList itemsBefore = comboItems(flowchart()->dcbName());

    ScriptedMessages boxes;
    // Cloning asks no Yes/No question, so no answers are passed, and newName scripts the input
    // box.
    expectBoxes(boxes, messages, {}, newName);
    pressOk(flowchart(), frmFlowchart::CloneProduct, text);
    if (QTest::currentTestFailed())
        return;
    VERIFY_MESSAGES(boxes);
    QCOMPARE(describeAll(boxes.shown), messages);

    const auto tablesAfter = allTables();
    if (created.isEmpty()) {
        QCOMPARE(tablesAfter, tablesBefore);
        QCOMPARE(comboItems(flowchart()->dcbName()), itemsBefore);
    } else {
        // The source's rows are kept, and the clone has the same rows under its new name.
        QString source = text;
        // The typed text may differ in letter case, for example "beta". The stored name it matches
        // is the one whose rows the clone must copy.
        for (const QString& p : kProducts)
            if (p.compare(text, Qt::CaseInsensitive) == 0)
                source = p;
        const QStringList sourceRows = productRows(source);
        QCOMPARE(sourceRows.size(), 5);
        QCOMPARE(productRows(created), sourceRows);
        for (const QString& t : kTables) {
            // New rows are expected after all old rows in each listing, so the leading part must
            // equal the snapshot and the rest is what the clone added.
            const QStringList added = tablesAfter.value(t).mid(tablesBefore.value(t).size());
            QCOMPARE(tablesAfter.value(t).mid(0, tablesBefore.value(t).size()),
                     tablesBefore.value(t));
            // One product_data row and two rows in each of shape_data and LOAD_PRESS, each row
            // text starting with the new name and a ';'.
            QCOMPARE(added.size(), t == kTables.first() ? 1 : 2);
            for (const QString& row : added)
                QVERIFY2(row.startsWith(created + QLatin1Char(';')), qPrintable(row));
        }
        QVERIFY(comboItems(flowchart()->dcbName()).contains(created));
        // After a clone the name combo is expected to select the new product.
        QCOMPARE(flowchart()->dcbName()->currentText(), created);
    }
    // Cloning changes neither the current product nor the open windows.
    QCOMPARE(describe(currentProduct()), describe(alpha));
    QCOMPARE(m_main->windowTitle(), captionFor(QStringLiteral("Alpha")));
    QCOMPARE(loadedWindows(), windowsBefore);
}

// Each row names a statement to refuse. The row names give where in the delete or clone write the
// failing table comes: first, second or last.
void tst_FlowchartProducts::failureAmidWriteChangesNothing_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trigger"); // the statement that fails

    const int del = frmFlowchart::DeleteProduct;
    const int clone = frmFlowchart::CloneProduct;
    QTest::newRow("delete: first table") << del << "Beta"
                                         << "BEFORE DELETE ON shape_data";
    QTest::newRow("delete: second table") << del << "Beta"
                                          << "BEFORE DELETE ON LOAD_PRESS";
    QTest::newRow("delete: last table") << del << "Beta"
                                        << "BEFORE DELETE ON product_data";
    QTest::newRow("delete current product: second table") << del << "Alpha"
                                                          << "BEFORE DELETE ON LOAD_PRESS";
    QTest::newRow("clone: first table") << clone << "Beta"
                                        << "BEFORE INSERT ON product_data";
    QTest::newRow("clone: second table") << clone << "Beta"
                                         << "BEFORE INSERT ON shape_data";
    QTest::newRow("clone: last table") << clone << "Beta"
                                       << "BEFORE INSERT ON LOAD_PRESS";
}

// The trigger makes the chosen statement fail through SQLite's RAISE(ABORT). The test then
// requires all three tables to match the snapshot, so writes done before the failure must not
// remain either.
void tst_FlowchartProducts::failureAmidWriteChangesNothing() {
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(QString, trigger);

    openAlphaWithWindows(false);
    if (QTest::currentTestFailed())
        return;
    const CurrentProduct alpha = currentProduct();
    database::exec(database::main(),
                   QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'the disk "
                                  "refused the write'); END")
                       .arg(trigger));
    const auto tablesBefore = allTables();
    const QStringList itemsBefore = comboItems(flowchart()->dcbName());

    ScriptedMessages boxes;
    // Only the start of each box text is given here, and the trigger's message is checked
    // separately below.
    if (option == frmFlowchart::DeleteProduct)
        boxes.expect(QStringLiteral("Delete product"), msg::Answer::Yes);
    else
        boxes.expectInput(QStringLiteral("Name of the new product"), QStringLiteral("Delta"));
    boxes.expect(QStringLiteral("Error: "));
    pressOk(flowchart(), option, text);
    if (QTest::currentTestFailed())
        return;
    VERIFY_MESSAGES(boxes);
    // The error box is the last one shown. Its text must begin with "Error: " and carry the
    // database's message on a line of its own.
    const msg::Message error = boxes.shown.last();
    QVERIFY2(error.text.startsWith(QLatin1String("Error: ")) &&
                 error.text.contains(QLatin1String("\nthe disk refused the write")),
             qPrintable(error.text));
    // The fields after the text are the title, icon and buttons: the error box uses the program
    // title, a critical icon and only OK.
    QCOMPARE(describe(error).section(QLatin1String(" | "), 1),
             QStringLiteral("Tolvaster | critical | OK"));

    // Neither the tables, the product list, the current product nor the title may show a trace of
    // the failed write.
    QCOMPARE(allTables(), tablesBefore);
    QCOMPARE(comboItems(flowchart()->dcbName()), itemsBefore);
    QCOMPARE(describe(currentProduct()), describe(alpha));
    QCOMPARE(m_main->windowTitle(), captionFor(QStringLiteral("Alpha")));
    QVERIFY(m_main->toolbarButton(QStringLiteral("volume"))->isEnabled());

    // The window goes on working once the disk takes writes again.
    database::exec(database::main(), QStringLiteral("DROP TRIGGER refuse"));
    // Alpha was opened without another window, so deleting it asks only the delete question, and
    // no kClose box is expected here.
    ScriptedMessages again;
    if (option == frmFlowchart::DeleteProduct)
        again.expect(QStringLiteral("Delete product"), msg::Answer::Yes);
    else
        again.expectInput(QStringLiteral("Name of the new product"), QStringLiteral("Delta"));
    pressOk(flowchart(), option, text);
    VERIFY_MESSAGES(again);
    QCOMPARE(
        productRows(option == frmFlowchart::DeleteProduct ? text : QStringLiteral("Delta")).size(),
        option == frmFlowchart::DeleteProduct ? 0 : 5);
}

// Builds the application object and runs the private slots in declaration order, with init and
// cleanup wrapped around each data row.
QTEST_MAIN(tst_FlowchartProducts)
#include "tst_FlowchartProducts.moc"
