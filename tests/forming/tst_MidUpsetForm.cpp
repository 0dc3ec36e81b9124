// The mid-upset form: its door in the design-flow window, the product's "mu" row read when it
// opens and written when it closes, its die buttons and Calculate.
#include "OperationFormTestSupport.h"
#include "ScriptedMessages.h"
#include "ShellFixture.h"
#include "TestDatabase.h"
#include "UnsavedTestSupport.h"
#include "forming/ui/CasedDieForms.h"
#include "forming/ui/DieWindows.h"
#include "forming/ui/FormingWindows.h"
#include "forming/ui/OperationForm.h"
#include "forming/ui/frmMid_Upset.h"
#include "forms/ui/QuantityLabel.h"
#include "platform/core/Database.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/ui/frmFlowchart.h"
#include "workbench/ui/frmMain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QtTest>

using namespace shell;

namespace {

const QString kProduct = QStringLiteral("O'Neil");
const QStringList kResults{"txtRatio", "txtRate", "txtA", "txtC", "txtAng", "txtD2", "txtD"};

void storeMu(const QVariant& v1, const QVariant& v2) {
    database::exec(database::main(),
                   QStringLiteral("INSERT INTO LOAD_PRESS (name, srno, operation, v1, v2) "
                                  "VALUES (?, 0, 'mu', ?, ?)"),
                   {kProduct, v1, v2});
}

QStringList muRows() {
    database::Statement q = database::exec(
        database::main(),
        QStringLiteral("SELECT v1, v2 FROM LOAD_PRESS WHERE name = ? AND srno = 0 AND "
                       "operation = 'mu' ORDER BY rowid"),
        {kProduct});
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString();
    return rows;
}

// Every LOAD_PRESS row of the product, all columns.
QStringList storedRows() {
    database::Statement q = database::exec(
        database::main(), QStringLiteral("SELECT * FROM LOAD_PRESS WHERE name = ? ORDER BY rowid"),
        {kProduct});
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.columnCount(); ++i)
            values << q.value(i).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

frmMid_Upset* midUpset() {
    return WindowRegistry::instance().loadedAs<frmMid_Upset>(kMidUpset);
}

QLineEdit* box(const QString& name) {
    return formingTest::box(*midUpset(), name);
}

} // namespace

class MidUpsetFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
        registerFormingWindows(WindowRegistry::instance());
    }
    void init() {
        testDatabase::openFresh();
        testDatabase::addProduct(kProduct);
        currentProduct() = CurrentProduct{};
        m_main = std::make_unique<frmMain>();
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }
    void cleanup() {
        WindowRegistry::instance().close(kMidUpset);
        WindowRegistry::instance().remove(dieWindows::frmDie_Double_Case);
        m_main.reset();
        settle();
        currentProduct() = CurrentProduct{};
    }

    // The design-flow option opens the one mid-upset window of the product.
    void doorOpensTheForm() {
        ScriptedMessages none;
        auto* option = flowchart()->findChild<QRadioButton*>(QStringLiteral("optProd6"));
        QCOMPARE(option->text(), QStringLiteral("Mid Upset / Cone Form"));
        QVERIFY(option->isEnabled()); // the window is registered
        pressOk(flowchart(), frmFlowchart::MidUpset, kProduct);
        settle();
        QCOMPARE(loadedWindows(), QStringList{kMidUpset}); // the design-flow window closed
        frmMid_Upset* form = midUpset();
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("Mid Upset - Cone Form"));
        QCOMPARE(form->size(), QSize(pixels(10890), pixels(7575)));
        QVERIFY(!form->findChild<QComboBox*>(QStringLiteral("dcbMaterial"))); // no material
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().size(),
                 QSize(400, 400));
        QCOMPARE(form->findChild<QuantityLabel*>(QStringLiteral("lblC"))->text(),
                 QStringLiteral("Taper Length ' B' mm"));
        QCOMPARE(form->findChild<QuantityLabel*>(QStringLiteral("lblAng"))->text(),
                 QStringLiteral("Included Angle: '\u03c6' \u00b0"));
        VERIFY_MESSAGES(none);
    }

    // What opening shows: the inputs of the one "mu" row, calculated; none with no or two rows.
    void opening_data() {
        QTest::addColumn<QVariantList>("rows"); // v1, v2 pairs
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("h");
        QTest::newRow("no row") << QVariantList{} << ""
                                << "";
        QTest::newRow("one row") << QVariantList{"12.5", "30"} << "12.5"
                                 << "30";
        QTest::newRow("two rows") << QVariantList{"12.5", "30", "10", "20"} << ""
                                  << "";
        QTest::newRow("a Null h") << QVariantList{"12.5", QVariant()} << "12.5"
                                  << "";
    }
    void opening() {
        QFETCH(QVariantList, rows);
        QFETCH(QString, d);
        QFETCH(QString, h);
        for (int i = 0; i + 1 < rows.size(); i += 2)
            storeMu(rows[i], rows[i + 1]);
        ScriptedMessages none;
        pressOk(flowchart(), frmFlowchart::MidUpset, kProduct);
        settle();
        QCOMPARE(box("txtD1")->text(), d);
        QCOMPARE(box("txtH1")->text(), h);
        // Calculated without a message: d alone fills A and the small diameter.
        QCOMPARE(box("txtA")->text().isEmpty(), d.isEmpty());
        QCOMPARE(box("txtD")->text().isEmpty(), h.isEmpty());
        if (!h.isEmpty()) {
            QVERIFY(qAbs(box("txtD")->text().toDouble() / 15.91427 - 1) < 1e-4);
            QCOMPARE(box("txtAng")->text(), QStringLiteral("12"));
            QCOMPARE(box("txtRatio")->text(), QStringLiteral("2.4"));
        }
        VERIFY_MESSAGES(none);
    }

    // Closing writes d and h into the product's row: inserted when there is none, updated when
    // there is one; reopening shows them.
    void closingWritesTheRow_data() {
        QTest::addColumn<bool>("rowBefore");
        QTest::newRow("no row: inserted") << false;
        QTest::newRow("one row: updated") << true;
    }
    void closingWritesTheRow() {
        QFETCH(bool, rowBefore);
        if (rowBefore)
            storeMu("1", "2");
        ScriptedMessages none;
        pressOk(flowchart(), frmFlowchart::MidUpset, kProduct);
        settle();
        box("txtD1")->setText(QStringLiteral("10"));
        box("txtH1")->setText(QStringLiteral("45"));
        QVERIFY(midUpset()->closeWindow());
        settle();
        QCOMPARE(muRows(), QStringList{"10/45"});

        m_main->showFlowchart();
        pressOk(flowchart(), frmFlowchart::MidUpset, kProduct);
        settle();
        QCOMPARE(box("txtD1")->text(), QStringLiteral("10"));
        QCOMPARE(box("txtH1")->text(), QStringLiteral("45"));
        VERIFY_MESSAGES(none);
    }

    // Opening and closing without a change writes nothing: no empty row appears, and two rows
    // the form could not tell apart stay as they were.
    void untouchedFormWritesNothing() {
        ScriptedMessages none;
        pressOk(flowchart(), frmFlowchart::MidUpset, kProduct);
        settle();
        QVERIFY(midUpset()->closeWindow());
        settle();
        QCOMPARE(muRows(), QStringList{});

        storeMu("1", "2");
        storeMu("3", "4");
        m_main->showFlowchart();
        pressOk(flowchart(), frmFlowchart::MidUpset, kProduct);
        settle();
        QVERIFY(midUpset()->closeWindow());
        settle();
        QCOMPARE(muRows(), (QStringList{"1/2", "3/4"}));
        VERIFY_MESSAGES(none);
    }

    // Changes that cannot be written are given up only when the user says so: closing asks,
    // with the reason (plain words for a read-only database, the "Error:" text otherwise), and
    // No (the button Enter presses) keeps the form and its values, also against the end of the
    // program; Yes closes it and the stored row stays as it was.
    void unwrittenChangesAreKeptUntilGivenUp_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only database")
            << true
            << "The database is read-only, so the mid-upset inputs of the product \"O'Neil\" "
               "cannot be saved.";
        QTest::newRow("refused write")
            << false
            << "The mid-upset inputs of the product \"O'Neil\" could not be saved.\n"
               "Error: 3000\nrefused";
    }
    void unwrittenChangesAreKeptUntilGivenUp() {
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        storeMu("1", "2");
        formingTest::refuseWrites(readOnly);
        ScriptedMessages boxes;
        pressOk(flowchart(), frmFlowchart::MidUpset, kProduct);
        settle();
        box("txtD1")->setText(QStringLiteral("10"));

        const QString question =
            QStringLiteral("Close the mid-upset form and discard its changes?");
        boxes.expect(question, msg::Answer::No);
        QVERIFY(!midUpset()->closeWindow());
        settle();
        QVERIFY(midUpset() && midUpset()->isVisible());
        QCOMPARE(box("txtD1")->text(), QStringLiteral("10"));
        formingTest::verifyOnlyTheQuestion(boxes, reason, question);
        if (QTest::currentTestFailed())
            return;

        boxes.expect(question, msg::Answer::No);
        QVERIFY(!m_main->close()); // the program does not end over the user's work
        QVERIFY(midUpset() && midUpset()->isVisible());
        QCOMPARE(box("txtD1")->text(), QStringLiteral("10"));

        boxes.expect(question, msg::Answer::Yes);
        QVERIFY(midUpset()->closeWindow());
        settle();
        QVERIFY(!midUpset());
        VERIFY_MESSAGES(boxes);
        QCOMPARE(boxes.shown.size(), 3);
        QCOMPARE(muRows(), QStringList{"1/2"});
    }

    // The product's cased die closes with the form: on a read-only database each window asks
    // for its own changes, the die first; a No to either keeps the mid-upset form open.
    void unwrittenDieValuesKeepTheFormOpen() {
        registerCasedDieForms(WindowRegistry::instance());
        storeMu("12.5", "30");
        const QStringList stored = storedRows();
        testDatabase::reopenReadOnly();
        ScriptedMessages boxes;
        pressOk(flowchart(), frmFlowchart::MidUpset, kProduct);
        settle();
        box("txtD1")->setText(QStringLiteral("7"));
        QTest::mouseClick(midUpset()->findChild<QPushButton*>(QStringLiteral("butDCD")),
                          Qt::LeftButton);
        settle();
        auto* die =
            WindowRegistry::instance().loadedAs<CasedDieForm>(dieWindows::frmDie_Double_Case);
        QVERIFY(die);
        formingTest::box(*die, QStringLiteral("txtD1"))->setText(QStringLiteral("9"));

        const QString dieQuestion = QStringLiteral("Close the die form and discard its changes?");
        const QString formQuestion =
            QStringLiteral("Close the mid-upset form and discard its changes?");
        boxes.expect(dieQuestion, msg::Answer::No);
        QVERIFY(!midUpset()->closeWindow());
        settle();
        QCOMPARE(WindowRegistry::instance().loaded(dieWindows::frmDie_Double_Case), die);
        QCOMPARE(die->dieValues().value(0), QStringLiteral("9"));
        QCOMPARE(box("txtD1")->text(), QStringLiteral("7"));

        boxes.expect(dieQuestion, msg::Answer::Yes);
        boxes.expect(formQuestion, msg::Answer::No);
        QVERIFY(!m_main->close());
        settle();
        QVERIFY(!WindowRegistry::instance().loaded(dieWindows::frmDie_Double_Case));
        QVERIFY(midUpset() && midUpset()->isVisible());

        boxes.expect(formQuestion, msg::Answer::Yes);
        QVERIFY(midUpset()->closeWindow());
        settle();
        VERIFY_MESSAGES(boxes);
        QCOMPARE(boxes.shown.size(), 4);
        for (const msg::Message& asked : boxes.shown) {
            QVERIFY2(asked.text.startsWith(QStringLiteral("The database is read-only, so ")),
                     qPrintable(asked.text));
            QVERIFY(asked.defaultNo);
        }
        QCOMPARE(storedRows(), stored);
    }

    // Both die buttons serve the product's row outside the list: the Tag "0,mu".
    void dieButtonsPassRowZero() {
        WindowRegistry& registry = WindowRegistry::instance();
        registry.add(dieWindows::frmDie_Double_Case, WindowRegistry::Kind::TopLevel,
                     [] { return new FormBase(); });
        storeMu("12.5", "30");
        pressOk(flowchart(), frmFlowchart::MidUpset, kProduct);
        settle();
        box("txtD1")->setText(QStringLiteral("7"));
        auto* butDCD = midUpset()->findChild<QPushButton*>(QStringLiteral("butDCD"));
        QVERIFY(butDCD->isEnabled());
        QTest::mouseClick(butDCD, Qt::LeftButton);
        auto* die = registry.loadedAs<FormBase>(dieWindows::frmDie_Double_Case);
        QVERIFY(die);
        QCOMPARE(die->tag(), QStringLiteral("0,mu"));
        // The die form closes with the mid-upset form.
        QVERIFY(midUpset()->closeWindow());
        settle();
        QVERIFY(!registry.loaded(dieWindows::frmDie_Double_Case));
    }

    // Keys and Calculate: the automatic run is silent, a click names the first broken rule and
    // then the limit note.
    void typingAndCalculate() {
        pressOk(flowchart(), frmFlowchart::MidUpset, kProduct);
        settle();
        auto* txtD1 = midUpset()->findChild<NumericTextBox*>(QStringLiteral("txtD1"));
        txtD1->setFocus();
        QTest::keyClicks(txtD1, QStringLiteral("a1x0,"));
        QCOMPARE(txtD1->text(), QStringLiteral("10"));

        ScriptedMessages messages;
        auto* cmdCalc = midUpset()->findChild<QPushButton*>(QStringLiteral("cmdCalc"));
        messages.expect(QStringLiteral("h > 0 is required"));
        QTest::mouseClick(cmdCalc, Qt::LeftButton);
        QCOMPARE(box("txtA")->text(), QStringLiteral("5"));
        QVERIFY(box("txtC")->text().isEmpty());

        box("txtH1")->setText(QStringLiteral("5.201"));
        messages.expect(QStringLiteral("h > 1.0404\u00b7A is required"));
        QTest::mouseClick(cmdCalc, Qt::LeftButton);
        QVERIFY(box("txtAng")->text().isEmpty());

        box("txtH1")->setText(QStringLiteral("50"));
        messages.expect(QStringLiteral("2.0 <= h / d <= 4.5 is required"));
        QTest::mouseClick(cmdCalc, Qt::LeftButton);
        QCOMPARE(box("txtRatio")->text(), QStringLiteral("5")); // the note leaves them shown
        QCOMPARE(messages.shown.size(), 3);
        VERIFY_MESSAGES(messages);
    }

private:
    std::unique_ptr<frmMain> m_main;
};

QTEST_MAIN(MidUpsetFormTest)
#include "tst_MidUpsetForm.moc"
