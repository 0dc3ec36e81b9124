// The square-up form as the list opens it: defaults, restore, the station box, Calculate,
// closing and printing.
#include "OperationFormTestSupport.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "forming/ui/SquareUpForms.h"
#include "forming/ui/frmSquareUp.h"
#include "forms/ui/QuantityBoxes.h"
#include "forms/ui/QuantityLabel.h"
#include "platform/core/Database.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/ui/PreviewPages.h"
#include "printing/ui/PrintingWindows.h"
#include "printing/ui/frmPrintPrev.h"
#include "workbench/core/CurrentProduct.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using namespace forming;

namespace {

const QStringList kResults{"txtPressure", "txtLoad", "txtEnergy", "txtHo"};

std::unique_ptr<OperationForm> openForm(const QStringList& inputs = {}, int rowNumber = 2) {
    return formingTest::openForm(QStringLiteral("su"), inputs, rowNumber);
}

using formingTest::box;
using formingTest::child;

double shown(const QWidget& form, const QString& name) {
    return box(form, name)->text().toDouble();
}

} // namespace

class SquareUpFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        testDatabase::openFresh();
        formingTest::addExampleMaterial();
        currentProduct().gProdName = QStringLiteral("O'Neil");
        currentProduct().gProdMaterial = QStringLiteral("EX1");
        registerSquareUpForms();
    }
    void cleanupTestCase() { testDatabase::close(); }
    void init() { m_messages = std::make_unique<ScriptedMessages>(); }
    void cleanup() {
        VERIFY_MESSAGES(*m_messages);
        m_messages.reset();
    }

    // A new row: empty boxes but C "2", the product's material, Round and Round, the drawing.
    void newRow() {
        const auto form = openForm();
        QVERIFY(qobject_cast<frmSquareUp*>(form.get()));
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("Forging Load and Pressure in Square-Up of Blank"));
        QCOMPARE(form->size(), QSize(768, 526)); // 11520 x 7890 twips at 96 dpi
        for (const QString name : {"txtD1", "txtD", "txtH1", "txtFSN"})
            QVERIFY2(box(*form, name)->text().isEmpty(), qPrintable(name));
        QLineEdit* txtC = box(*form, "txtC");
        QCOMPARE(txtC->text(), QStringLiteral("2"));
        QCOMPARE(txtC->toolTip(), QStringLiteral("Value of 'C' = 2 to 4 (Default 'C' = 2 )"));
        QCOMPARE(child<QComboBox>(*form, "dcbMaterial")->currentText(), QStringLiteral("EX1"));
        QVERIFY(child<QRadioButton>(*form, "optBlank0")->isChecked());
        QVERIFY(child<QRadioButton>(*form, "optSect0")->isChecked());
        QCOMPARE(child<QGroupBox>(*form, "fraBlank")->title(), QStringLiteral("Wire / Blank Type"));
        QCOMPARE(child<QGroupBox>(*form, "fraSect")->title(), QStringLiteral("Die Section Type"));
        for (const QString& name : kResults) {
            QVERIFY2(box(*form, name)->isReadOnly(), qPrintable(name));
            QVERIFY2(box(*form, name)->text().isEmpty(), qPrintable(name));
        }
        QCOMPARE(child<QLabel>(*form, "Image1")->pixmap().size(), QSize(400, 400));
        QCOMPARE(child<QuantityLabel>(*form, "lblD1")->text(),
                 QStringLiteral("Wire / Blank -  Diameter / A/F 'd' mm"));
        QCOMPARE(child<QuantityLabel>(*form, "lblC")->text(),
                 QStringLiteral("Constrained Coefficient 'C'"));
        QCOMPARE(child<QuantityLabel>(*form, "lblFSN")->text(),
                 QStringLiteral("Forging Station Number"));
        QCOMPARE(child<QuantityLabel>(*form, "lblLoad")->text(),
                 QStringLiteral("Square-Up ( Machine ) Load Tonnes"));
        QVERIFY(m_messages->shown.isEmpty()); // the automatic run is silent
    }

    void restore_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("C");
        QTest::addColumn<QString>("blank");
        QTest::addColumn<QString>("die");
        QTest::newRow("C 3") << QStringList{"", "", "", "3"} << "3"
                             << "optBlank0"
                             << "optSect0";
        QTest::newRow("C empty keeps 2") << QStringList{"", "", "", ""} << "2"
                                         << "optBlank0"
                                         << "optSect0";
        QTest::newRow("Hex blank, Round die")
            << QStringList{"", "", "", "", "", "", "1", "0"} << "2"
            << "optBlank1"
            << "optSect0";
        QTest::newRow("an option outside its group keeps Round")
            << QStringList{"", "", "", "", "", "", "7", "1"} << "2"
            << "optBlank0"
            << "optSect1";
    }
    void restore() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, C);
        QFETCH(QString, blank);
        QFETCH(QString, die);
        const auto form = openForm(inputs);
        QCOMPARE(box(*form, "txtC")->text(), C);
        QVERIFY(child<QRadioButton>(*form, blank)->isChecked());
        QVERIFY(child<QRadioButton>(*form, die)->isChecked());
    }

    // The restore calculates the worked example: hex 10 in a round 11.6 die, C 3, h 15.
    void restoreCalculates() {
        const auto form = openForm({"10", "11.6", "15", "3", "2", "", "1", "0"});
        QVERIFY(qAbs(shown(*form, "txtPressure") / 1618.449 - 1) < 1e-4);
        QVERIFY(qAbs(shown(*form, "txtLoad") / 17.4415 - 1) < 1e-4);
        QVERIFY(qAbs(shown(*form, "txtEnergy") / 348.857 - 1) < 1e-4);
        QVERIFY(qAbs(shown(*form, "txtHo") / 2.70819 - 1) < 1e-4);
    }

    // The station number takes digits only; the other four boxes take the point too.
    void inputBoxes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("station drops the point") << "txtFSN"
                                                 << "2.5"
                                                 << "25";
        QTest::newRow("station drops letters") << "txtFSN"
                                               << "a1,-x"
                                               << "1";
        for (const char* name : {"txtD1", "txtD", "txtH1", "txtC"})
            QTest::newRow(name) << name << "a2.5x"
                                << "2.5";
    }
    void inputBoxes() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        const auto form = openForm();
        auto* input = child<NumericTextBox>(*form, name);
        input->setFocus();
        input->selectAll();
        // The first key the box drops is told, once for the box.
        for (const QChar c : typed)
            if (!input->allowedCharacters().contains(c)) {
                m_messages->expect(QStringLiteral("\"%1\" cannot be typed here").arg(c));
                break;
            }
        QTest::keyClicks(input, typed);
        QCOMPARE(input->text(), expected);
        QTest::keyClick(input, Qt::Key_Backspace);
        QCOMPARE(input->text(), expected.chopped(1));
    }

    // A click shows the first broken rule; the results that do not read h stay filled.
    void clickShowsFirstBrokenRule() {
        const auto form = openForm({"10", "10.4", "", "2"});
        QVERIFY(m_messages->shown.isEmpty());
        QVERIFY(!box(*form, "txtPressure")->text().isEmpty());
        QVERIFY(box(*form, "txtEnergy")->text().isEmpty());
        m_messages->expect(QStringLiteral("h > 0 is required"));
        QTest::mouseClick(child<QPushButton>(*form, "cmdCalc"), Qt::LeftButton);
        QCOMPARE(m_messages->shown.size(), 1);
        QVERIFY(!box(*form, "txtLoad")->text().isEmpty());
        QVERIFY(box(*form, "txtHo")->text().isEmpty());

        box(*form, "txtD")->setText(QStringLiteral("9"));
        m_messages->expect(QStringLiteral("h > 0 is required"));
        QTest::mouseClick(child<QPushButton>(*form, "cmdCalc"), Qt::LeftButton);
        for (const QString& name : kResults)
            QVERIFY2(box(*form, name)->text().isEmpty(), qPrintable(name));
    }

    // Closing hands back the inputs as left; reopening restores them.
    void closingStoresInputs() {
        const auto form = openForm({"10", "10.4", "15", "", "1"}, 4);
        OperationInputs stored;
        int storedRow = -1;
        connect(form.get(), &OperationForm::inputsStored, this,
                [&](int row, const OperationInputs& inputs) {
                    storedRow = row;
                    stored = inputs;
                });
        box(*form, "txtC")->setText(QStringLiteral("3.5"));
        box(*form, "txtFSN")->setText(QStringLiteral("3"));
        QTest::mouseClick(child<QRadioButton>(*form, "optSect1"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(*form, "cmdExit"), Qt::LeftButton);
        QCOMPARE(storedRow, 4);
        const OperationInputs expected{"10", "10.4", "15", "3.5", "3", "EX1", "0", "1"};
        QCOMPARE(stored, expected);
        const auto again = openForm(QStringList(stored.begin(), stored.end()), 4);
        QCOMPARE(static_cast<frmSquareUp*>(again.get())->state(),
                 static_cast<frmSquareUp*>(form.get())->state());
    }

    // &Print shows the sheet with the inputs, the options, the station and the results.
    void printSheet() {
        registerPrintingWindows(WindowRegistry::instance());
        const auto form = openForm({"10", "10.4", "15", "2", "3", "", "0", "1"});
        frmPrintPrev* preview = formingTest::printPreview(*form);
        QVERIFY(preview);
        QCOMPARE(preview->pages().pageCount(), 1);
        const QStringList drawn = formingTest::drawnTexts(*preview);
        QVERIFY(drawn.contains(form->windowTitle()));
        QVERIFY(drawn.contains(QStringLiteral("Forging Station Number")));
        QVERIFY(drawn.contains(QStringLiteral("Hex"))); // the die section chosen
        QVERIFY(drawn.contains(quantityBoxes::sheetText(box(*form, "txtLoad"))));
        QVERIFY(!box(*form, "txtLoad")->text().isEmpty());
        WindowRegistry::instance().close(QStringLiteral("frmPrintPrev"));
    }

private:
    std::unique_ptr<ScriptedMessages> m_messages;
};

QTEST_MAIN(SquareUpFormTest)
#include "tst_SquareUpForm.moc"
