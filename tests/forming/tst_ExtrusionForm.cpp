#include "OperationFormTestSupport.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "forming/core/ExtrusionRow.h"
#include "forming/ui/DieWindows.h"
#include "forming/ui/ExtrusionForms.h"
#include "forming/ui/frmTrap_Ext_Forw.h"
#include "forms/ui/QuantityBoxes.h"
#include "forms/ui/QuantityLabel.h"
#include "platform/core/Database.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/core/RecordingTarget.h"
#include "printing/ui/PreviewPages.h"
#include "printing/ui/PrintingWindows.h"
#include "printing/ui/frmPrintPrev.h"
#include "workbench/core/CurrentProduct.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace forming;
using formingTest::box;
using formingTest::child;
using formingTest::isGrey;
using formingTest::openForm;

namespace {

const QStringList kResultBoxes{"txtE_R_R",  "txtE", "txtA_Y_S", "txtE_Pu_P",
                               "txtE_Pi_P", "txtF", "txtE_R"};

QRadioButton* option(const QWidget& form, const QString& name) {
    return child<QRadioButton>(form, name);
}

QStringList torxSizesInTable(const QString& prefix) {
    QStringList sizes;
    database::Statement q = database::exec(
        database::main(), QStringLiteral("SELECT sz FROM TORX WHERE sz LIKE ? ORDER BY seq, sz"),
        {prefix + QLatin1Char('%')});
    while (q.next())
        sizes << q.value(0).toString();
    return sizes;
}

QStringList comboItems(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

class ExtrusionFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        testDatabase::openFresh();
        formingTest::addExampleMaterial();
        registerExtrusionForms();
        currentProduct().gProdName = QStringLiteral("O'Neil");
        currentProduct().gProdMaterial = QStringLiteral("C15C");
    }
    void cleanupTestCase() { testDatabase::close(); }

    void init() { m_messages = std::make_unique<ScriptedMessages>(); }
    void cleanup() {
        VERIFY_MESSAGES(*m_messages);
        m_messages.reset();
        WindowRegistry::instance().remove(dieWindows::frmDie_Double_Case);
    }

    // What each code sets when the form opens on a row that holds only its code.
    void codeSettings_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("unusedResult");
        QTest::addColumn<QString>("torxPrefix");
        QTest::newRow("oe") << "oe"
                            << "Forging Load And Presure In Open Extrusion (Forward)"
                            << "txtE_Pi_P"
                            << "";
        QTest::newRow("te") << "te"
                            << "Forging Load And Presure In Trapped Extrusion (Forward)"
                            << "txtE_Pi_P"
                            << "E";
        QTest::newRow("be") << "be"
                            << "Forging Load And Presure In Backward Extrusion (In Cup)"
                            << "txtE_Pu_P"
                            << "T";
        QTest::newRow("fe") << "fe"
                            << "Forging Load And Presure In Forward Extrusion (In Cup)"
                            << ""
                            << "T";
    }
    void codeSettings() {
        QFETCH(QString, code);
        QFETCH(QString, caption);
        QFETCH(QString, unusedResult);
        QFETCH(QString, torxPrefix);
        const auto form = openForm(code);

        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->size(), QSize(776, 546)); // 11640 x 8190 twips at 96 dpi
        for (const QString& name : kResultBoxes) {
            QLineEdit* result = box(*form, name);
            QVERIFY2(result->isReadOnly(), qPrintable(name));
            QCOMPARE(result->isEnabled(), name != unusedResult);
            QCOMPARE(isGrey(result), name == unusedResult);
            QVERIFY2(result->text().isEmpty(), qPrintable(name)); // nothing typed: no result
        }
        const bool torxSections = !torxPrefix.isEmpty();
        QCOMPARE(option(*form, "optSect3")->isEnabled(), torxSections);
        QCOMPARE(option(*form, "optSect4")->isEnabled(), torxSections);
        QVERIFY(option(*form, "optSect0")->isChecked());
        QVERIFY(option(*form, "optBlank0")->isChecked());

        auto* torx = child<QComboBox>(*form, "dcbTorx");
        QVERIFY(!torx->isEnabled());
        const QStringList expected =
            torxPrefix.isEmpty() ? QStringList() : torxSizesInTable(torxPrefix);
        QCOMPARE(comboItems(torx), expected);
        QCOMPARE(torx->currentText(), expected.value(0));

        for (const QString name : {"txtD", "txtD1", "txtH"})
            QVERIFY(box(*form, name)->text().isEmpty());
        QCOMPARE(child<QComboBox>(*form, "dcbMaterial")->currentText(), QStringLiteral("C15C"));
        const QPixmap drawing = child<QLabel>(*form, "Image1")->pixmap();
        QCOMPARE(drawing.size(), QSize(400, 400));
    }

    // The restore of a stored row, by the restore rules and the section rule.
    void restore_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("blank");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("d");
        QTest::addColumn<bool>("dInUse");
        QTest::addColumn<bool>("torxInUse");
        QTest::addColumn<QString>("torx"); // empty: the first size listed
        QTest::addColumn<QString>("material");

        QTest::newRow("te Torx E10 replaces d")
            << "te" << QStringList{"12", "8", "10", "", "", "4", "E10"} << 0 << 4 << "" << false
            << true << "E10"
            << "C15C";
        QTest::newRow("be Square keeps d, not the stored size")
            << "be" << QStringList{"20", "12", "10", "EX1", "", "2", "T30"} << 0 << 2 << "12"
            << true << false << ""
            << "EX1";
        QTest::newRow("be Hex blank")
            << "be" << QStringList{"", "", "", "", "1"} << 1 << 0 << "" << true << false << ""
            << "C15C";
        QTest::newRow("v6 of 7 keeps Round")
            << "be" << QStringList{"20", "12", "10", "EX1", "", "7"} << 0 << 0 << "12" << true
            << false << ""
            << "EX1";
        QTest::newRow("oe ignores a stored Torx section")
            << "oe" << QStringList{"12", "10.2", "20", "", "", "4", "E10"} << 0 << 0 << "10.2"
            << true << false << ""
            << "C15C";
        QTest::newRow("a material the table lacks still shows")
            << "fe" << QStringList{"", "", "", "Unobtainium"} << 0 << 0 << "" << true << false << ""
            << "Unobtainium";
    }
    void restore() {
        QFETCH(QString, code);
        QFETCH(QStringList, inputs);
        QFETCH(int, blank);
        QFETCH(int, section);
        QFETCH(QString, d);
        QFETCH(bool, dInUse);
        QFETCH(bool, torxInUse);
        QFETCH(QString, torx);
        QFETCH(QString, material);
        const auto form = openForm(code, inputs);

        QCOMPARE(box(*form, "txtD")->text(), inputs.value(0));
        QCOMPARE(box(*form, "txtH")->text(), inputs.value(2));
        QVERIFY(option(*form, QStringLiteral("optBlank%1").arg(blank))->isChecked());
        QVERIFY(option(*form, QStringLiteral("optSect%1").arg(section))->isChecked());
        QLineEdit* txtD1 = box(*form, "txtD1");
        QCOMPARE(txtD1->text(), d);
        QCOMPARE(txtD1->isEnabled(), dInUse);
        QCOMPARE(isGrey(txtD1), !dInUse);
        auto* dcbTorx = child<QComboBox>(*form, "dcbTorx");
        QCOMPARE(dcbTorx->isEnabled(), torxInUse);
        if (torx.isEmpty())
            torx = code == "oe" ? QString() : dcbTorx->itemText(0);
        QCOMPARE(dcbTorx->currentText(), torx);
        QCOMPARE(child<QComboBox>(*form, "dcbMaterial")->currentText(), material);
    }

    // The restore runs Calculate: the backward cup extrusion of the worked example.
    void restoreCalculates() {
        const auto form = openForm("be", {"20", "12", "10", "EX1", "", "7"});
        QVERIFY(box(*form, "txtE_Pu_P")->text().isEmpty()); // out of use for "be"
        const double pin = box(*form, "txtE_Pi_P")->text().toDouble();
        QVERIFY2(qAbs(pin / 1901.956 - 1) < 1e-4, qPrintable(box(*form, "txtE_Pi_P")->text()));
        const double load = box(*form, "txtF")->text().toDouble();
        QVERIFY2(qAbs(load / 21.9347 - 1) < 1e-4, qPrintable(box(*form, "txtF")->text()));
        QCOMPARE(box(*form, "txtE_R_R")->text(), QStringLiteral("36"));
        // Long numbers are rounded to what their box shows whole.
        for (const QString& name : kResultBoxes) {
            QLineEdit* result = box(*form, name);
            QVERIFY2(result->fontMetrics().horizontalAdvance(result->text()) < result->width(),
                     qPrintable(name + ": " + result->text()));
        }
    }

    // &Print shows the calculation sheet of what the form shows in the print preview.
    void printSheet() {
        registerPrintingWindows(WindowRegistry::instance());
        const auto form = openForm("fe", {"20", "12", "", "EX1", "", "1"});
        box(*form, "txtH")->setText(QStringLiteral("15"));
        frmPrintPrev* preview = formingTest::printPreview(*form);
        QVERIFY(preview);
        QCOMPARE(preview->pages().pageCount(), 1);
        const QStringList drawn = formingTest::drawnTexts(*preview);
        QVERIFY(drawn.contains(form->windowTitle()));
        QVERIFY(drawn.contains(QStringLiteral("Product: O'Neil")));
        QVERIFY(drawn.contains(QStringLiteral("Hex"))); // the section chosen
        // The results were calculated for the inputs as typed before printing.
        QVERIFY(!box(*form, "txtE_R")->text().isEmpty());
        QVERIFY(drawn.contains(quantityBoxes::sheetText(box(*form, "txtE_R"))));
        QCOMPARE(formingTest::pictureCount(*preview), 1);
        WindowRegistry::instance().close(QStringLiteral("frmPrintPrev"));
    }

    // The automatic run is silent; a click tells the first broken rule, and a limit note after
    // the results.
    void clickShowsMessages() {
        const auto form = openForm("oe", {"12", "", "20", "EX1"});
        QVERIFY(m_messages->shown.isEmpty());
        QVERIFY(box(*form, "txtE_R_R")->text().isEmpty());

        m_messages->expect(QStringLiteral("d > 0 is required"));
        QTest::mouseClick(child<QPushButton>(*form, "cmdCalc"), Qt::LeftButton);
        VERIFY_MESSAGES(*m_messages);
        QCOMPARE(m_messages->shown.size(), 1);
        QCOMPARE(m_messages->shown[0].icon, msg::Icon::Information);
        QVERIFY(m_messages->shown[0].title.isEmpty()); // the program's title

        box(*form, "txtD1")->setText(QStringLiteral("8"));
        m_messages->clear();
        m_messages->expect(QStringLiteral("% <= 35 is required"));
        QTest::mouseClick(child<QPushButton>(*form, "cmdCalc"), Qt::LeftButton);
        QCOMPARE(m_messages->shown.size(), 1);
        QVERIFY(!box(*form, "txtE_R_R")->text().isEmpty()); // the note leaves the results shown
        QVERIFY(!box(*form, "txtE_R")->text().isEmpty());
    }

    void sectionRule() {
        const auto form = openForm("te", {"12", "8", "10"});
        QLineEdit* txtD1 = box(*form, "txtD1");
        auto* dcbTorx = child<QComboBox>(*form, "dcbTorx");
        QTest::mouseClick(option(*form, "optSect4"), Qt::LeftButton);
        QVERIFY(txtD1->text().isEmpty());
        QVERIFY(!txtD1->isEnabled());
        QVERIFY(isGrey(txtD1));
        QVERIFY(dcbTorx->isEnabled());
        QTest::mouseClick(option(*form, "optSect1"), Qt::LeftButton);
        QVERIFY(txtD1->isEnabled());
        QVERIFY(!isGrey(txtD1));
        QVERIFY(txtD1->text().isEmpty()); // the d of before the Torx choice is gone
        QVERIFY(!dcbTorx->isEnabled());
    }

    void inputBoxes() {
        const auto form = openForm("oe");
        for (const QString name : {"txtD", "txtD1", "txtH"}) {
            auto* input = child<NumericTextBox>(*form, name);
            QCOMPARE(input->allowedCharacters(), QStringLiteral("1234567890."));
            input->setFocus();
            // The first key dropped is told, once for the box.
            m_messages->expect(QStringLiteral("\"a\" cannot be typed here"));
            QTest::keyClicks(input, QStringLiteral("a1,-2.5x"));
            QCOMPARE(input->text(), QStringLiteral("12.5"));
            QTest::keyClick(input, Qt::Key_Backspace);
            QCOMPARE(input->text(), QStringLiteral("12."));
        }
        // The labels line up name, letter and unit.
        QCOMPARE(child<QuantityLabel>(*form, "lblD")->text(),
                 QStringLiteral("Diameter / Across Flat 'D' mm"));
        QCOMPARE(child<QuantityLabel>(*form, "lblH")->text(),
                 QStringLiteral("Punch Movement: 'h' mm"));
    }

    // Closing hands the inputs back as the user left them, then reports the form gone.
    void closingStoresInputs() {
        const auto form = openForm("te", {"12", "8", "10", "EX1", "2", "1"}, 5);
        QStringList order;
        OperationInputs stored;
        int storedRow = -1;
        connect(form.get(), &OperationForm::inputsStored, this,
                [&](int row, const OperationInputs& inputs) {
                    order << "inputs";
                    storedRow = row;
                    stored = inputs;
                });
        connect(form.get(), &OperationForm::formClosed, this,
                [&](int row) { order << QStringLiteral("closed %1").arg(row); });
        box(*form, "txtH")->setText(QStringLiteral("14."));
        QTest::mouseClick(option(*form, "optSect4"), Qt::LeftButton);
        child<QComboBox>(*form, "dcbTorx")->setEditText(QStringLiteral("E12"));
        QTest::mouseClick(child<QPushButton>(*form, "cmdExit"), Qt::LeftButton);

        QCOMPARE(order, (QStringList{"inputs", "closed 5"}));
        QCOMPARE(storedRow, 5);
        const OperationInputs expected{"12", "", "14.", "EX1", "2", "4", "E12", ""};
        QCOMPARE(stored, expected);
        // What was stored restores to the same state.
        const auto again = openForm("te", QStringList(stored.begin(), stored.end()), 5);
        QCOMPARE(static_cast<frmTrap_Ext_Forw*>(again.get())->state(),
                 static_cast<frmTrap_Ext_Forw*>(form.get())->state());
    }

    void dieButtons() {
        auto form = openForm("te");
        QVERIFY(!child<QPushButton>(*form, "butSCD")->isEnabled());
        QVERIFY(!child<QPushButton>(*form, "butDCD")->isEnabled());

        // Once the double-cased die form exists, its button opens it with the row and code.
        WindowRegistry& registry = WindowRegistry::instance();
        registry.add(dieWindows::frmDie_Double_Case, WindowRegistry::Kind::TopLevel,
                     [] { return new FormBase(); });
        form = openForm("te");
        QVERIFY(!child<QPushButton>(*form, "butSCD")->isEnabled());
        auto* butDCD = child<QPushButton>(*form, "butDCD");
        QVERIFY(butDCD->isEnabled());
        QTest::mouseClick(butDCD, Qt::LeftButton);
        auto* die = registry.loadedAs<FormBase>(dieWindows::frmDie_Double_Case);
        QVERIFY(die);
        QCOMPARE(die->tag(), QStringLiteral("3,te"));
        QVERIFY(die->isVisible());
        // The die form closes with the operation form.
        form->close();
        QVERIFY(!registry.loaded(dieWindows::frmDie_Double_Case));
    }

private:
    std::unique_ptr<ScriptedMessages> m_messages;
};

QTEST_MAIN(ExtrusionFormTest)
#include "tst_ExtrusionForm.moc"
