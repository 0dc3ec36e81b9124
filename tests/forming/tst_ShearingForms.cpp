// The piercing and cut-off forms as the list opens them: what they show on a new row, the
// restore and its silent Calculate, the messages of a click, the load's "0.00" format, the
// inputs handed back on closing, the die buttons and the die selection, and the printed sheet.
#include "OperationFormTestSupport.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "forming/ui/DieWindows.h"
#include "forming/ui/ShearingForms.h"
#include "forms/ui/QuantityLabel.h"
#include "platform/core/Database.h"
#include "platform/ui/FormBase.h"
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
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace forming;
using formingTest::child;
using formingTest::openForm;

namespace {

QString text(const QWidget& form, const QString& name) {
    return child<QLineEdit>(form, name)->text();
}

void click(const QWidget& form, const QString& name) {
    QTest::mouseClick(child<QPushButton>(form, name), Qt::LeftButton);
}

bool near(const QString& shown, double expected) {
    bool ok = false;
    const double v = shown.toDouble(&ok);
    return ok && qAbs(v / expected - 1) < 1e-4;
}

} // namespace

class tst_ShearingForms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        testDatabase::openFresh();
        formingTest::addExampleMaterial();
        // A material with a flow curve but no shear values.
        database::exec(database::main(),
                       QStringLiteral("INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) "
                                      "VALUES ('FLOW ONLY', 745, 0.2, NULL, NULL)"));
        currentProduct().gProdName = QStringLiteral("O'Neil");
        currentProduct().gProdMaterial = QStringLiteral("C15C");
        registerShearingForms();
    }
    void cleanupTestCase() { testDatabase::close(); }

    void init() { m_messages = std::make_unique<ScriptedMessages>(); }
    void cleanup() {
        VERIFY_MESSAGES(*m_messages);
        m_messages.reset();
        WindowRegistry& registry = WindowRegistry::instance();
        for (const QString& name : {dieWindows::frmDie_Single_Case, dieWindows::frmDie_Double_Case,
                                    dieWindows::frmDieSelect})
            registry.remove(name);
    }

    // A row that holds only its code: the caption, the drawing at its size, empty boxes, the
    // product's material, the design option, and no message from the automatic Calculate.
    void newRow_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QSize>("drawing");
        QTest::newRow("pi") << "pi"
                            << "Forging Load and Pressure in Piercing"
                            << QStringList{"txtD", "txtD1", "txtt"}
                            << QStringList{"txtP_P_P", "txtP_L", "txtE_R"} << QSize(400, 400);
        QTest::newRow("cu") << "cu"
                            << "Shear Load in Wire / Blank Cut-Off" << QStringList{"txtD1"}
                            << QStringList{"txtLoad"} << QSize(300, 300);
    }
    void newRow() {
        QFETCH(QString, code);
        QFETCH(QString, caption);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QFETCH(QSize, drawing);
        const auto form = openForm(code);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(child<QLabel>(*form, "Image1")->pixmap().size(), drawing);
        QCOMPARE(form->calculationSheet().drawingPath,
                 QStringLiteral(":/drawings/%1.svg").arg(code.toUpper()));
        for (const QString& name : inputs) {
            auto* box = child<NumericTextBox>(*form, name);
            QVERIFY(box->text().isEmpty());
            QCOMPARE(box->allowedCharacters(), QStringLiteral("1234567890."));
        }
        for (const QString& name : results) {
            QVERIFY(text(*form, name).isEmpty());
            QVERIFY(child<QLineEdit>(*form, name)->isReadOnly());
        }
        QCOMPARE(child<QComboBox>(*form, "dcbMaterial")->currentText(), QStringLiteral("C15C"));
        if (code == QLatin1String("cu"))
            QVERIFY(child<QRadioButton>(*form, "optSect0")->isChecked());
        QVERIFY(m_messages->shown.isEmpty());
    }

    void labels() {
        const auto pi = openForm("pi");
        QCOMPARE(child<QuantityLabel>(*pi, "lblD")->text(),
                 QStringLiteral("Outer Diameter 'D': mm"));
        QCOMPARE(child<QuantityLabel>(*pi, "lblD1")->text(),
                 QStringLiteral("Piercing Diameter 'd': mm"));
        QCOMPARE(child<QuantityLabel>(*pi, "lblt")->text(),
                 QStringLiteral("Scrap Thickness 't' mm"));
        QCOMPARE(child<QuantityLabel>(*pi, "lblP_L")->text(),
                 QStringLiteral("Piercing (Machine) Load: Tonnes"));
        const auto cu = openForm("cu");
        QCOMPARE(child<QuantityLabel>(*cu, "lblD1")->text(),
                 QStringLiteral("Wire / Blank Dia. or A/F 'd' mm"));
        QCOMPARE(child<QuantityLabel>(*cu, "lblLoad")->text(),
                 QStringLiteral("Cut-off Load Tonnes"));
        QCOMPARE(child<QRadioButton>(*cu, "optSect1")->text(), QStringLiteral("Hex"));
        // The material sits in the input group of the cut-off form.
        QCOMPARE(child<QComboBox>(*cu, "dcbMaterial")->parentWidget()->objectName(),
                 QStringLiteral("fraInput"));
    }

    // The restore fills the boxes and the automatic Calculate the results, silently.
    void restoreCalculates() {
        const auto pi = openForm("pi", {"30", "12", "4", "EX1"});
        QCOMPARE(text(*pi, "txtD"), QStringLiteral("30"));
        QVERIFY2(near(text(*pi, "txtP_P_P"), 448), qPrintable(text(*pi, "txtP_P_P")));
        QVERIFY2(near(text(*pi, "txtP_L"), 5.1667), qPrintable(text(*pi, "txtP_L")));
        QVERIFY2(near(text(*pi, "txtE_R"), 81.07), qPrintable(text(*pi, "txtE_R")));
        for (const QString name : {"txtP_P_P", "txtP_L", "txtE_R"}) {
            QLineEdit* box = child<QLineEdit>(*pi, name);
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) < box->width(),
                     qPrintable(name + ": " + box->text()));
        }

        const auto cu = openForm("cu", {"10", "EX1", "1"});
        QVERIFY(child<QRadioButton>(*cu, "optSect1")->isChecked());
        QCOMPARE(text(*cu, "txtLoad"), QStringLiteral("2.97"));
        QVERIFY(m_messages->shown.isEmpty());
    }

    // A click tells the first broken rule; the results it blocks stay empty.
    void clickShowsFirstBrokenRule_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("pi D given as '.'") << "pi" << QStringList{".", "12", "4", "EX1"} << "txtP_L"
                                           << "d < D is required";
        QTest::newRow("pi d not below D") << "pi" << QStringList{"12", "12", "4", "EX1"} << "txtE_R"
                                          << "d < D is required";
        QTest::newRow("pi t empty") << "pi" << QStringList{"", "12", "", "EX1"} << "txtP_P_P"
                                    << "t > 0 is required";
        QTest::newRow("pi unknown material")
            << "pi" << QStringList{"", "12", "4", "Unobtainium"} << "txtP_L"
            << "Material with tensile strength and ef > 0 is required";
        QTest::newRow("cu d empty") << "cu" << QStringList{"", "EX1", "1"} << "txtLoad"
                                    << "d > 0 is required";
        QTest::newRow("cu material without shear values")
            << "cu" << QStringList{"10", "flow only"} << "txtLoad"
            << "Material with tensile strength and ef > 0 is required";
    }
    void clickShowsFirstBrokenRule() {
        QFETCH(QString, code);
        QFETCH(QStringList, inputs);
        QFETCH(QString, result);
        QFETCH(QString, message);
        const auto form = openForm(code, inputs);
        QVERIFY(m_messages->shown.isEmpty()); // the automatic run is silent
        QVERIFY(text(*form, result).isEmpty());
        m_messages->expect(message);
        click(*form, "cmdCalc");
        QCOMPARE(m_messages->shown.size(), 1);
        QCOMPARE(m_messages->shown[0].text, message);
        QCOMPARE(m_messages->shown[0].icon, msg::Icon::Information);
        QVERIFY(text(*form, result).isEmpty());
    }

    // Mending the input and clicking again fills the results and shows nothing.
    void clickAfterMending() {
        const auto form = openForm("pi", {".", "12", "4", "EX1"});
        child<QLineEdit>(*form, "txtD")->clear(); // the optional D left empty
        click(*form, "cmdCalc");
        QVERIFY(m_messages->shown.isEmpty());
        QVERIFY(near(text(*form, "txtP_L"), 5.1667));
        // A result box is emptied before each Calculate.
        child<QLineEdit>(*form, "txtt")->setText(QStringLiteral("0"));
        m_messages->expect(QStringLiteral("t > 0 is required"));
        click(*form, "cmdCalc");
        QVERIFY(text(*form, "txtP_L").isEmpty());
    }

    void sectionChangesTheLoad() {
        const auto form = openForm("cu", {"10", "EX1"});
        QCOMPARE(text(*form, "txtLoad"), QStringLiteral("2.69"));
        QTest::mouseClick(child<QRadioButton>(*form, "optSect1"), Qt::LeftButton);
        QCOMPARE(text(*form, "txtLoad"), QStringLiteral("2.69")); // no handler: Calculate does it
        click(*form, "cmdCalc");
        QCOMPARE(text(*form, "txtLoad"), QStringLiteral("2.97"));
    }

    // Closing hands the inputs back as the user left them.
    void closingStoresInputs_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("edit"); // a box and its new text
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("pi") << "pi" << QStringList{"30", "12", "4"} << "txtt=5."
                            << QStringList{"30", "12", "5.", "C15C", "", "", "", ""};
        QTest::newRow("cu") << "cu" << QStringList{"10", "EX1", "1", "junk"} << "txtD1=."
                            << QStringList{".", "EX1", "1", "", "", "", "", ""};
    }
    void closingStoresInputs() {
        QFETCH(QString, code);
        QFETCH(QStringList, inputs);
        QFETCH(QString, edit);
        QFETCH(QStringList, stored);
        const auto form = openForm(code, inputs, 4);
        OperationInputs handed;
        int handedRow = -1;
        connect(form.get(), &OperationForm::inputsStored, this,
                [&](int row, const OperationInputs& values) {
                    handedRow = row;
                    handed = values;
                });
        child<QLineEdit>(*form, edit.section('=', 0, 0))->setText(edit.section('=', 1));
        click(*form, "cmdExit");
        QCOMPARE(handedRow, 4);
        QCOMPARE(QStringList(handed.begin(), handed.end()), stored);
    }

    // The die buttons pass the row and the code; the die group's menu offers the die selection
    // with the row and the d typed at the time.
    void dieForms_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("rowNumber");
        QTest::newRow("pi single") << "pi"
                                   << "butSCD" << dieWindows::frmDie_Single_Case << 5;
        QTest::newRow("cu double") << "cu"
                                   << "butDCD" << dieWindows::frmDie_Double_Case << 1;
    }
    void dieForms() {
        QFETCH(QString, code);
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(int, rowNumber);
        WindowRegistry& registry = WindowRegistry::instance();
        for (const QString& name : {window, dieWindows::frmDieSelect})
            registry.add(name, WindowRegistry::Kind::TopLevel, [] { return new FormBase(); });
        const auto form = openForm(code, {"12"}, rowNumber);

        click(*form, button);
        auto* die = registry.loadedAs<FormBase>(window);
        QVERIFY(die);
        QCOMPARE(die->tag(), QStringLiteral("%1,%2").arg(rowNumber).arg(code));

        child<QLineEdit>(*form, "txtD1")->setText(QStringLiteral("8.5"));
        auto* group = child<QGroupBox>(*form, "fraDieLoad");
        QTimer::singleShot(0, this, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                if (action->objectName() == QLatin1String("mnuDieSelect"))
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        Q_EMIT group->customContextMenuRequested(QPoint(10, 10));
        auto* select = registry.loadedAs<FormBase>(dieWindows::frmDieSelect);
        QVERIFY(select);
        QCOMPARE(select->tag(), QStringLiteral("%1,8.5").arg(rowNumber));

        // The die windows close with the operation form.
        form->close();
        QVERIFY(!registry.loaded(window));
        QVERIFY(!registry.loaded(dieWindows::frmDieSelect));
    }

    // &Print shows the calculation sheet of what the form shows.
    void printSheet_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("pi") << "pi" << QStringList{"", "12", "4", "EX1"}
                            << QStringList{"Forging Load and Pressure in Piercing",
                                           "Product: O'Neil",
                                           "Piercing (Machine) Load",
                                           "448",
                                           "Penetration (share of the thickness)",
                                           "0.4"};
        QTest::newRow("cu") << "cu" << QStringList{"10", "EX1", "1"}
                            << QStringList{"Shear Load in Wire / Blank Cut-Off", "Cut-off Load",
                                           "2.97", "Hex", "Wire / Blank Dia. or A/F"};
    }
    void printSheet() {
        QFETCH(QString, code);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, printed);
        registerPrintingWindows(WindowRegistry::instance());
        const auto form = openForm(code, inputs);
        frmPrintPrev* preview = formingTest::printPreview(*form);
        QVERIFY(preview);
        QCOMPARE(preview->pages().pageCount(), 1);
        const QStringList drawn = formingTest::drawnTexts(*preview);
        for (const QString& expected : printed)
            QVERIFY2(drawn.contains(expected), qPrintable(expected));
        QVERIFY2(drawn.filter(QStringLiteral("Rm = 420")).size() == 1, qPrintable(drawn.join('|')));
        QCOMPARE(formingTest::pictureCount(*preview), 1);
        WindowRegistry::instance().close(QStringLiteral("frmPrintPrev"));
    }

private:
    std::unique_ptr<ScriptedMessages> m_messages;
};

QTEST_MAIN(tst_ShearingForms)
#include "tst_ShearingForms.moc"
