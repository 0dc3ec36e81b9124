// The button-upsetting form as the list opens it: the code's caption, shown and hidden inputs and
// window size, the restore, Calculate on the first activation and on a click, the result boxes
// that take typing, what closing hands back, and the printed sheet.
#include "OperationFormTestSupport.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "forming/ui/frmOpen_But_Upset.h"
#include "forms/ui/QuantityBoxes.h"
#include "forms/ui/QuantityLabel.h"
#include "platform/core/Database.h"
#include "platform/core/Twips.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/core/RecordingTarget.h"
#include "printing/ui/PreviewPages.h"
#include "printing/ui/PrintingWindows.h"
#include "printing/ui/frmPrintPrev.h"
#include "workbench/core/CurrentProduct.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace forming;
using formingTest::box;
using formingTest::child;

namespace {

const QStringList kResultBoxes{"txtE",      "txtA_Y_S", "txtRatio", "txtU_Ratio",
                               "txtU_Rate", "txtA_P_P", "txtF",     "txtE_R"};

double number(const QWidget& form, const QString& name) {
    return box(form, name)->text().toDouble();
}

bool near(double actual, double expected) {
    return std::abs(actual / expected - 1) < 1e-4;
}

} // namespace

class ButtonUpsetFormTest : public QObject {
    Q_OBJECT

    QMdiArea m_area;
    std::unique_ptr<ScriptedMessages> m_messages;

    // Opens the form as the list does: a new form, the row, the Tag, framed, shown, then
    // placed at 550, 50.
    QPointer<frmOpen_But_Upset> openForm(const QString& code, const QStringList& inputs = {},
                                         int rowNumber = 3) {
        auto* form = new frmOpen_But_Upset;
        formingTest::giveRow(*form, code, inputs, rowNumber);
        WindowRegistry::instance().addMdiChild(form, WindowOptions{})->show();
        form->placeTwips(550, 50);
        return form;
    }

private Q_SLOTS:
    void initTestCase() {
        m_area.resize(1400, 900);
        m_area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_area));
        WindowRegistry::instance().setMdiArea(&m_area);
        testDatabase::openFresh();
        formingTest::addExampleMaterial();
        currentProduct().gProdName = QStringLiteral("O'Neil");
        currentProduct().gProdMaterial = QStringLiteral("C15C");
    }
    void cleanupTestCase() { testDatabase::close(); }

    void init() { m_messages = std::make_unique<ScriptedMessages>(); }
    void cleanup() {
        VERIFY_MESSAGES(*m_messages);
        m_messages.reset();
        qDeleteAll(m_area.subWindowList());
    }

    // What each code shows when the form opens on a row that holds only its code.
    void codeSettings_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("typeShown");
        QTest::addColumn<bool>("HcShown");
        QTest::newRow("ob") << "ob"
                            << "Forging Load and Pressure In Open Button Upsetting" << false
                            << false;
        QTest::newRow("eb") << "eb"
                            << "Forging Load and Pressure In Enclosed Button Upsetting" << true
                            << true;
        QTest::newRow("fb") << "fb"
                            << "Forging Load and Pressure In Flange Bolt Upsetting" << false
                            << true;
    }
    void codeSettings() {
        QFETCH(QString, code);
        QFETCH(QString, caption);
        QFETCH(bool, typeShown);
        QFETCH(bool, HcShown);
        const QPointer<frmOpen_But_Upset> form = openForm(code);

        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(child<QGroupBox>(*form, "fraButton")->isVisibleTo(form), typeShown);
        QCOMPARE(box(*form, "txtHc")->isVisibleTo(form), HcShown);
        QCOMPARE(child<QuantityLabel>(*form, "lbHc")->isVisibleTo(form), HcShown);
        QVERIFY(child<QRadioButton>(*form, "optButton0")->isChecked());
        for (const char* name : {"txtD1", "txtH1", "txtD", "txtH", "txtHc"})
            QVERIFY(box(*form, name)->text().isEmpty());
        for (const QString& name : kResultBoxes) {
            QVERIFY2(box(*form, name)->text().isEmpty(), qPrintable(name));
            // Of the eight results only the strain is locked.
            QCOMPARE(box(*form, name)->isReadOnly(), name == QLatin1String("txtE"));
        }
        QCOMPARE(child<QComboBox>(*form, "dcbMaterial")->currentText(), QStringLiteral("C15C"));
        QCOMPARE(child<QLabel>(*form, "Image1")->pixmap().size(), QSize(400, 400));
        // The first activation sizes the window; the list's placement keeps the size.
        QCOMPARE(form->frame()->size(), QSize(twips::toPixels(13155.0), twips::toPixels(9250.0)));
        QCOMPARE(form->frame()->pos(), QPoint(twips::toPixels(550.0), twips::toPixels(50.0)));

        // Activating it again moves and sizes nothing.
        form->frame()->move(20, 30);
        form->hide();
        form->show();
        QCOMPARE(form->frame()->pos(), QPoint(20, 30));
    }

    void labels() {
        const QPointer<frmOpen_But_Upset> form = openForm("eb");
        QCOMPARE(child<QuantityLabel>(*form, "Label1")->text(),
                 QStringLiteral("Initial Wire / Blank Dia. 'd': mm"));
        QCOMPARE(child<QuantityLabel>(*form, "Label2")->text(),
                 QStringLiteral("Final Button (Head) Dia./Across Flat 'D': mm"));
        QCOMPARE(child<QuantityLabel>(*form, "lbHc")->text(),
                 QStringLiteral("Constrained Height: 'Hc' mm"));
        QCOMPARE(child<QuantityLabel>(*form, "lblRatio")->text(),
                 QStringLiteral("Diameter / Height Ratio: D / H"));
        for (const char* name : {"txtD1", "txtH1", "txtD", "txtH", "txtHc"})
            QCOMPARE(child<NumericTextBox>(*form, name)->allowedCharacters(),
                     QStringLiteral("1234567890."));
    }

    // The restore runs Calculate: the enclosed Hex button of the worked example.
    void restoreCalculates() {
        const QPointer<frmOpen_But_Upset> form =
            openForm("eb", {"8", "20", "13", "7", "3.5", "EX1", "1"});
        QVERIFY(child<QRadioButton>(*form, "optButton1")->isChecked());
        QCOMPARE(child<QComboBox>(*form, "dcbMaterial")->currentText(), QStringLiteral("EX1"));
        QVERIFY2(near(number(*form, "txtA_P_P"), 1184.303),
                 qPrintable(box(*form, "txtA_P_P")->text()));
        QVERIFY2(near(number(*form, "txtF"), 17.6750), qPrintable(box(*form, "txtF")->text()));
        QVERIFY2(near(number(*form, "txtE_R"), 689.03), qPrintable(box(*form, "txtE_R")->text()));
        QCOMPARE(box(*form, "txtU_Rate")->text(), QStringLiteral("65"));
        QVERIFY(m_messages->shown.isEmpty()); // the automatic run is silent
    }

    // The open button keeps a stored Hc and type in its hidden controls, reads neither, and
    // hands both back unchanged when it closes.
    void hiddenInputsKeptNotRead() {
        const QPointer<frmOpen_But_Upset> form =
            openForm("ob", {"8", "20", "14", "6.5", "4", "EX1", "2"}, 5);
        QCOMPARE(box(*form, "txtHc")->text(), QStringLiteral("4"));
        QVERIFY(!box(*form, "txtHc")->isVisibleTo(form));
        QVERIFY2(near(number(*form, "txtF"), 13.0023), qPrintable(box(*form, "txtF")->text()));

        OperationInputs stored;
        int storedRow = -1;
        connect(form, &OperationForm::inputsStored, this,
                [&](int row, const OperationInputs& inputs) {
                    storedRow = row;
                    stored = inputs;
                });
        box(*form, "txtH")->setText(QStringLiteral("7."));
        QTest::mouseClick(child<QPushButton>(*form, "cmdExit"), Qt::LeftButton);
        QCOMPARE(storedRow, 5);
        QCOMPARE(stored, (OperationInputs{"8", "20", "14", "7.", "4", "EX1", "2", ""}));
    }

    // A click tells the first broken rule; a limit note follows the results.
    void clickShowsMessages() {
        const QPointer<frmOpen_But_Upset> form = openForm("fb", {"8", "20", "17", "6", "", "EX1"});
        QVERIFY(m_messages->shown.isEmpty());
        QVERIFY(box(*form, "txtE")->text().isEmpty());
        QCOMPARE(box(*form, "txtU_Ratio")->text(), QStringLiteral("2.5"));

        m_messages->expect(QStringLiteral("0 <= Hc < H is required"));
        QTest::mouseClick(child<QPushButton>(*form, "cmdCalc"), Qt::LeftButton);
        VERIFY_MESSAGES(*m_messages);
        QCOMPARE(m_messages->shown.size(), 1);
        QCOMPARE(m_messages->shown[0].icon, msg::Icon::Information);
        QVERIFY(m_messages->shown[0].title.isEmpty()); // the program's title

        // An open button upset from too long a wire: the results stay, the note follows.
        const QPointer<frmOpen_But_Upset> ob = openForm("ob", {"8", "24", "14", "6.5", "", "EX1"});
        m_messages->clear();
        m_messages->expect(QStringLiteral("h / d <= 2.5 is required"));
        QTest::mouseClick(child<QPushButton>(*ob, "cmdCalc"), Qt::LeftButton);
        QCOMPARE(m_messages->shown.size(), 1);
        QVERIFY(!box(*ob, "txtF")->text().isEmpty());
    }

    // Typing into an unlocked result box is possible and changes nothing else; the strain box
    // takes no typing.
    void resultBoxesTakeTyping() {
        const QPointer<frmOpen_But_Upset> form =
            openForm("ob", {"8", "20", "14", "6.5", "", "EX1"});
        const QString energy = box(*form, "txtE_R")->text();
        QLineEdit* txtF = box(*form, "txtF");
        txtF->setFocus();
        txtF->selectAll();
        QTest::keyClicks(txtF, QStringLiteral("99x"));
        QCOMPARE(txtF->text(), QStringLiteral("99x"));
        QCOMPARE(box(*form, "txtE_R")->text(), energy);
        QLineEdit* txtE = box(*form, "txtE");
        const QString strain = txtE->text();
        txtE->setFocus();
        QTest::keyClicks(txtE, QStringLiteral("5"));
        QCOMPARE(txtE->text(), strain);
    }

    // &Print shows the sheet of what the form shows; hidden inputs are not on it.
    void printSheet_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("HcPrinted");
        QTest::addColumn<bool>("typePrinted");
        QTest::newRow("ob") << "ob" << false << false;
        QTest::newRow("eb") << "eb" << true << true;
        QTest::newRow("fb") << "fb" << true << false;
    }
    void printSheet() {
        QFETCH(QString, code);
        QFETCH(bool, HcPrinted);
        QFETCH(bool, typePrinted);
        registerPrintingWindows(WindowRegistry::instance());
        const QPointer<frmOpen_But_Upset> form =
            openForm(code, {"8", "20", "13", "7", "3.5", "EX1", "1"});
        frmPrintPrev* preview = formingTest::printPreview(*form);
        QVERIFY(preview);
        QCOMPARE(preview->pages().pageCount(), 1);
        const QStringList drawn = formingTest::drawnTexts(*preview);
        QVERIFY(drawn.contains(form->windowTitle()));
        QVERIFY(drawn.contains(QStringLiteral("Product: O'Neil")));
        QVERIFY(drawn.contains(quantityBoxes::sheetText(box(*form, "txtE_R"))));
        QCOMPARE(drawn.contains(QStringLiteral("Constrained Height")), HcPrinted);
        QCOMPARE(drawn.contains(QStringLiteral("Hex")), typePrinted);
        WindowRegistry::instance().close(QStringLiteral("frmPrintPrev"));
    }
};

QTEST_MAIN(ButtonUpsetFormTest)
#include "tst_ButtonUpsetForm.moc"
