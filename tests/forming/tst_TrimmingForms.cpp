// The trimming and flange-trimming forms: what they open with, the D-shape switch, the restore
// rules, silent automatic runs and the first broken rule on a click, closing and printing.
#include "OperationFormTestSupport.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "forming/ui/TrimmingForms.h"
#include "forming/ui/frmTrimming.h"
#include "forming/ui/frmTrimming_Flange.h"
#include "forms/ui/QuantityBoxes.h"
#include "platform/core/Database.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/WindowRegistry.h"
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
#include <QTest>
#include <memory>

using namespace forming;
using formingTest::box;
using formingTest::child;
using formingTest::isGrey;
using formingTest::openForm;

namespace {

QRadioButton* option(const QWidget& form, int index) {
    return child<QRadioButton>(form, QStringLiteral("optSect%1").arg(index));
}

// The picture the form shows, compared with the drawing rendered the same way.
QImage shownDrawing(const QWidget& form) {
    return child<QLabel>(form, "Image1")->pixmap().toImage();
}

} // namespace

class TrimmingFormsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        testDatabase::openFresh();
        registerTrimmingForms();
        formingTest::addExampleMaterial();
        currentProduct().gProdName = QStringLiteral("O'Neil");
        currentProduct().gProdMaterial = QStringLiteral("EX1");
        // The two drawings of the trimming form, as shown on their own.
        auto hex = openForm("tr");
        m_tr = shownDrawing(*hex);
        auto dShape = openForm("tr", {"", "", "", "", "", "4"});
        m_trD = shownDrawing(*dShape);
        QVERIFY(!m_tr.isNull() && !m_trD.isNull());
        QVERIFY(m_tr != m_trD);
    }
    void cleanupTestCase() { testDatabase::close(); }

    void init() { m_messages = std::make_unique<ScriptedMessages>(); }
    void cleanup() {
        VERIFY_MESSAGES(*m_messages);
        m_messages.reset();
    }

    // A new row: empty boxes, W "1", the product's material, Round, F out of use, "TR".
    void trimmingOpensWithDefaults() {
        const auto form = openForm("tr");
        QCOMPARE(form->windowTitle(), QStringLiteral("Forging Load and Presing In Trimming"));
        QCOMPARE(form->size(), QSize(751, 518)); // 11265 x 7770 twips at 96 dpi
        for (const QString name : {"txtD1", "txtD", "txtF", "txtH1"})
            QVERIFY2(box(*form, name)->text().isEmpty(), qPrintable(name));
        QCOMPARE(box(*form, "txtW")->text(), QStringLiteral("1"));
        QCOMPARE(child<QComboBox>(*form, "dcbMaterial")->currentText(), QStringLiteral("EX1"));
        QVERIFY(option(*form, 0)->isChecked());
        QLineEdit* txtF = box(*form, "txtF");
        QVERIFY(!txtF->isEnabled());
        QVERIFY(isGrey(txtF));
        QCOMPARE(shownDrawing(*form).size(), QSize(400, 400));
        QCOMPARE(shownDrawing(*form), m_tr);
        // The result boxes take typing; the next Calculate empties them again.
        for (const QString name : {"txtLoad", "txtEnergy"}) {
            QLineEdit* result = box(*form, name);
            QVERIFY(!result->isReadOnly());
            result->setFocus();
            QTest::keyClicks(result, QStringLiteral("ab1"));
            QCOMPARE(result->text(), QStringLiteral("ab1"));
        }
        QVERIFY(m_messages->shown.isEmpty()); // the automatic run is silent
    }

    // The restore by the form's rules, with the section switching it runs.
    void trimmingRestore_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("F");
        QTest::addColumn<QString>("W");
        QTest::newRow("D-Shape with F 12")
            << QStringList{"", "", "", "", "", "4", "12"} << 4 << "12"
            << "1";
        QTest::newRow("Square hides F") << QStringList{"", "", "", "0.5", "", "2", "12"} << 2 << ""
                                        << "0.5";
    }
    void trimmingRestore() {
        QFETCH(QStringList, inputs);
        QFETCH(int, section);
        QFETCH(QString, F);
        QFETCH(QString, W);
        const auto form = openForm("tr", inputs);
        QVERIFY(option(*form, section)->isChecked());
        QLineEdit* txtF = box(*form, "txtF");
        QCOMPARE(txtF->text(), F);
        QCOMPARE(txtF->isEnabled(), section == 4);
        QCOMPARE(isGrey(txtF), section != 4);
        QCOMPARE(box(*form, "txtW")->text(), W);
        QCOMPARE(shownDrawing(*form), section == 4 ? m_trD : m_tr);
    }

    // Leaving the D-shape empties F; coming back leaves it empty and shows "TR_D" again.
    void dShapeSwitch() {
        const auto form = openForm("tr", {"12", "13", "5", "", "", "1"});
        QLineEdit* txtF = box(*form, "txtF");
        QTest::mouseClick(option(*form, 4), Qt::LeftButton);
        QVERIFY(txtF->isEnabled());
        QVERIFY(!isGrey(txtF));
        QCOMPARE(shownDrawing(*form), m_trD);
        txtF->setText(QStringLiteral("10"));
        QTest::mouseClick(child<QPushButton>(*form, "cmdCalc"), Qt::LeftButton);
        const double load = box(*form, "txtLoad")->text().toDouble();
        QVERIFY2(qAbs(load / 6.2616 - 1) < 1e-4, qPrintable(box(*form, "txtLoad")->text()));

        QTest::mouseClick(option(*form, 1), Qt::LeftButton);
        QVERIFY(txtF->text().isEmpty());
        QVERIFY(!txtF->isEnabled());
        QVERIFY(isGrey(txtF));
        QCOMPARE(shownDrawing(*form), m_tr);
        QTest::mouseClick(option(*form, 4), Qt::LeftButton);
        QVERIFY(txtF->isEnabled());
        QVERIFY(txtF->text().isEmpty());
        QCOMPARE(shownDrawing(*form), m_trD);
    }

    // The automatic run shows nothing; a click tells the first broken rule.
    void clickShowsFirstBrokenRule_data() {
        QTest::addColumn<bool>("flangeForm");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::newRow("tr, D-Shape without F")
            << false << QStringList{"12", "13", "5", "", "", "4"} << "0 < F < d is required";
        QTest::newRow("tr, D = d") << false << QStringList{"13", "13", "6"} << "D > d is required";
        QTest::newRow("tf, H = h")
            << true << QStringList{"13", "17", "2", "2"} << "H > h is required";
        QTest::newRow("tf, material unknown")
            << true << QStringList{"13", "17", "2", "8", "Unobtainium"}
            << "Material with tensile strength and ef > 0 is required";
    }
    void clickShowsFirstBrokenRule() {
        QFETCH(bool, flangeForm);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        const auto form = openForm(flangeForm ? "tf" : "tr", inputs);
        QVERIFY(m_messages->shown.isEmpty());
        QVERIFY(box(*form, "txtLoad")->text().isEmpty());
        m_messages->expect(message);
        QTest::mouseClick(child<QPushButton>(*form, "cmdCalc"), Qt::LeftButton);
        QCOMPARE(m_messages->shown.size(), 1);
        QVERIFY(box(*form, "txtLoad")->text().isEmpty());
        QVERIFY(box(*form, "txtEnergy")->text().isEmpty());
    }

    void flangeOpensAndCalculates() {
        const auto form = openForm("tf", {"13", "17", "2", "8", "", "1", "x", "y"});
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("Forging Load and Pressure In Hex / Bi-Hex Flange Trimming"));
        QCOMPARE(form->size(), QSize(660, 393)); // 9900 x 5895 twips
        QVERIFY(option(*form, 1)->isChecked());
        auto* image = child<QLabel>(*form, "Image1");
        QVERIFY(image->hasScaledContents());
        QCOMPARE(image->pixmap().size(), QSize(300, 300));
        QCOMPARE(image->size(), QSize(300, 300));
        for (const QString name : {"txtLoad", "txtEnergy"})
            QVERIFY(box(*form, name)->isReadOnly());
        const double load = box(*form, "txtLoad")->text().toDouble();
        QVERIFY2(qAbs(load / 9.9224 - 1) < 1e-4, qPrintable(box(*form, "txtLoad")->text()));
        const double energy = box(*form, "txtEnergy")->text().toDouble();
        QVERIFY2(qAbs(energy / 233.53 - 1) < 1e-4, qPrintable(box(*form, "txtEnergy")->text()));
    }

    void inputBoxesFilterKeys() {
        const auto tr = openForm("tr", {"", "", "", "", "", "4"});
        const auto tf = openForm("tf");
        const QList<QPair<QWidget*, QStringList>> forms{
            {tr.get(), {"txtD1", "txtD", "txtF", "txtH1", "txtW"}},
            {tf.get(), {"txtD1", "txtD", "txtH1", "txtH"}}};
        for (const auto& [form, names] : forms)
            for (const QString& name : names) {
                auto* input = child<NumericTextBox>(*form, name);
                input->clear();
                input->setFocus();
                // The first key dropped is told, once for the box.
                m_messages->expect(QStringLiteral("\"a\" cannot be typed here"));
                QTest::keyClicks(input, QStringLiteral("a1,-2.5x"));
                QCOMPARE(input->text(), QStringLiteral("12.5"));
            }
    }

    // Closing hands back the inputs as typed; a reopened form shows them again.
    void closingStoresInputs() {
        const auto form = openForm("tr", {"12", "13", "5", "", "EX1", "4", "10"});
        OperationInputs stored;
        connect(form.get(), &OperationForm::inputsStored, this,
                [&](int, const OperationInputs& inputs) { stored = inputs; });
        box(*form, "txtW")->setText(QStringLiteral("2."));
        QTest::mouseClick(child<QPushButton>(*form, "cmdExit"), Qt::LeftButton);
        const OperationInputs expected{"12", "13", "5", "2.", "EX1", "4", "10", ""};
        QCOMPARE(stored, expected);
        const auto again = openForm("tr", QStringList(stored.begin(), stored.end()));
        QCOMPARE(static_cast<frmTrimming&>(*again).state(),
                 static_cast<frmTrimming&>(*form).state());
    }

    // &Print shows the sheet of what the form shows, with the section and the shear values.
    void printSheet() {
        registerPrintingWindows(WindowRegistry::instance());
        const auto form = openForm("tr", {"13", "14.5", "6", "", "", "1"});
        frmPrintPrev* preview = formingTest::printPreview(*form);
        QVERIFY(preview);
        const QStringList drawn = formingTest::drawnTexts(*preview);
        QVERIFY(drawn.contains(QStringLiteral("Product: O'Neil")));
        QVERIFY(drawn.contains(QStringLiteral("Hex")));
        QVERIFY(drawn.contains(quantityBoxes::sheetText(box(*form, "txtLoad"))));
        QVERIFY(!drawn.contains(QStringLiteral("Flat Size ( for D-Shape )"))); // F out of use
        QVERIFY(std::any_of(drawn.cbegin(), drawn.cend(), [](const QString& t) {
            return t.contains(QStringLiteral("ef = 0.8"));
        }));
        WindowRegistry::instance().close(QStringLiteral("frmPrintPrev"));
    }

private:
    std::unique_ptr<ScriptedMessages> m_messages;
    QImage m_tr, m_trD;
};

QTEST_MAIN(TrimmingFormsTest)
#include "tst_TrimmingForms.moc"
