// Every printed calculation sheet against its window: the letters the sheet prints are the
// letters the window shows, no text on the sheet is cut by its cell, a huge result is shown
// rounded on the sheet and named too large in its fixed-format box, and every number box tells of
// a key it drops.
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "forming/ui/CasedDieForms.h"
#include "forming/ui/FormingWindows.h"
#include "forming/ui/OperationForm.h"
#include "forming/ui/OperationForms.h"
#include "forming/ui/frmMid_Upset.h"
#include "forms/ui/QuantityBoxes.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/core/RecordingTarget.h"
#include "printing/core/Units.h"
#include "reference/core/DesignPages.h"
#include "reference/ui/DesignPageForm.h"
#include "reference/ui/frmSingleTaperInsert.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <functional>
#include <memory>

using forms::CalculationSheet;
using printing::RecordingTarget;
using printing::TextOp;

namespace {

// A window with its sheet as the window shows it now.
struct SheetWindow {
    std::unique_ptr<QWidget> window;
    std::function<CalculationSheet()> sheet;
};

SheetWindow operationForm(const QString& code) {
    std::unique_ptr<OperationForm> form(operationForms::create(code));
    if (!form)
        qFatal("no form for %s", qPrintable(code));
    form->setLoadRow(forming::LoadRow{code});
    form->setTag(code + QStringLiteral("1"));
    form->show();
    OperationForm* f = form.get();
    return {std::move(form), [f] { return f->calculationSheet(); }};
}

template <class Form> SheetWindow window(std::unique_ptr<Form> form) {
    form->show();
    Form* f = form.get();
    return {std::move(form), [f] { return f->calculationSheet(); }};
}

SheetWindow sheetWindow(const QString& name) {
    using reference::design::findDesignPage;
    if (name == QLatin1String("frmMid_Upset"))
        return window(std::make_unique<frmMid_Upset>());
    if (name == QLatin1String("frmDDC"))
        return window(std::make_unique<frmDDC>());
    if (name == QLatin1String("frmDSC"))
        return window(std::make_unique<frmDSC>());
    if (name == QLatin1String("frmSingleTaperInsert"))
        return window(std::make_unique<frmSingleTaperInsert>());
    if (const auto* page = findDesignPage(name))
        return window(std::make_unique<DesignPageForm>(*page));
    return operationForm(name);
}

// Every letter the window shows between single quotes ("'H-C+D'", "' B'" give H-C+D, B), and
// a label of letters as a whole ("'Z1' or 'Z3'" gives Z1 or Z3).
QSet<QString> screenLetters(const QWidget& window) {
    static const QRegularExpression quoted(QStringLiteral("'([^']+)'"));
    QSet<QString> letters;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = label->text().trimmed();
        QRegularExpressionMatchIterator it = quoted.globalMatch(text);
        while (it.hasNext())
            letters.insert(it.next().captured(1).trimmed());
        if (text.startsWith(QLatin1Char('\'')))
            letters.insert(QString(text).remove(QLatin1Char('\'')).trimmed());
    }
    return letters;
}

QList<TextOp> drawnTexts(const RecordingTarget& target) {
    QList<TextOp> texts;
    for (const printing::DrawOp& op : target.ops())
        if (const auto* text = std::get_if<TextOp>(&op))
            texts.append(*text);
    return texts;
}

// The texts that are wider than the cell they are drawn into.
QStringList cutTexts(RecordingTarget& target) {
    QStringList cut;
    for (const TextOp& op : drawnTexts(target)) {
        if (op.flags & printing::DT_NOCLIP)
            continue;
        target.setFont(std::make_shared<printing::StdFont>(op.font));
        const double room = (op.rect.right - op.rect.left) * printing::units::kTwipsPerPixel;
        if (target.TextWidth(op.text) > room + 1)
            cut << op.text;
    }
    return cut;
}

// The sheet's letters that the screen does not show, and the sheet's letters not drawn whole.
void compareLetters(const SheetWindow& w) {
    const CalculationSheet sheet = w.sheet();
    const QSet<QString> onScreen = screenLetters(*w.window);
    RecordingTarget target;
    drawCalculationSheet(sheet, target);
    QSet<QString> drawn;
    for (const TextOp& op : drawnTexts(target))
        drawn.insert(op.text);
    for (const auto* rows : {&sheet.inputs, &sheet.results})
        for (const forms::SheetRow& row : *rows) {
            if (row.letter.isEmpty())
                continue;
            QVERIFY2(onScreen.contains(row.letter.trimmed()),
                     qPrintable(row.letter + " is not on the screen: " +
                                QStringList(onScreen.values()).join(' ')));
            QVERIFY2(drawn.contains(row.letter.trimmed()),
                     qPrintable(row.letter + " is not printed as it is"));
        }
    const QStringList cut = cutTexts(target);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
}

} // namespace

class PrintedSheetsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
        registerFormingWindows(WindowRegistry::instance());
    }
    void init() {
        testDatabase::openFresh();
        m_messages = std::make_unique<ScriptedMessages>();
    }
    void cleanup() {
        VERIFY_MESSAGES(*m_messages);
        m_messages.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void lettersAsOnScreen_data() {
        QTest::addColumn<QString>("window");
        for (const char* code :
             {"oe", "te", "be", "fe", "ob", "eb", "fb", "pi", "cu", "tr", "tf", "su"})
            QTest::newRow(code) << QString::fromLatin1(code);
        for (const char* name : {"frmMid_Upset", "frmDDC", "frmDSC", "frmSingleTaperInsert"})
            QTest::newRow(name) << QString::fromLatin1(name);
        for (const auto& page : reference::design::designPages())
            QTest::newRow(qPrintable(page.formName)) << page.formName;
    }
    // Each letter on the sheet is one the window shows, printed whole; no cell cuts its text.
    void lettersAsOnScreen() {
        QFETCH(QString, window);
        compareLetters(sheetWindow(window));
    }

    // The sheet names the chosen option of each option group the form has in use, as the
    // restored row chose it; a group out of use (the button type of open button upsetting) is
    // left out, the Torx size is named only for the Torx section.
    void optionChoicesOnTheSheet_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("printed");
        const QStringList upset{"8", "20", "13", "7", "3.5", "EX1", "1"};
        QTest::newRow("ob: group out of use") << "ob" << upset << QStringList();
        QTest::newRow("eb") << "eb" << upset << QStringList{"Button (head) type: Hex"};
        QTest::newRow("oe") << "oe" << QStringList{"20", "12", "5", "EX1", "1", "2"}
                            << QStringList{"Blank type: Hex", "Extruded section type: Square"};
        QTest::newRow("be: Torx") << "be" << QStringList{"20", "", "5", "EX1", "2", "4", "T30"}
                                  << QStringList{"Blank type: Square",
                                                 "Extruded section type: Torx", "Torx size: T30"};
        QTest::newRow("su") << "su" << QStringList{"10", "11", "5", "2", "1", "EX1", "1", "1"}
                            << QStringList{"Wire / blank type: Hex", "Die section type: Hex"};
        QTest::newRow("tr") << "tr" << QStringList{"10", "12", "5", "1", "EX1", "4", "3"}
                            << QStringList{"Trimming section type: D-Shape"};
        QTest::newRow("tf") << "tf" << QStringList{"10", "12", "2", "5", "EX1", "1"}
                            << QStringList{"Trimming section type: Bi-Hex"};
        QTest::newRow("cu") << "cu" << QStringList{"10", "EX1", "1"} << QStringList{"Section: Hex"};
        QTest::newRow("pi: no options")
            << "pi" << QStringList{"20", "8", "3", "EX1"} << QStringList();
    }
    void optionChoicesOnTheSheet() {
        QFETCH(QString, code);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, printed);
        std::unique_ptr<OperationForm> form(operationForms::create(code));
        QVERIFY(form);
        forming::LoadRow row{code};
        for (int i = 0; i < inputs.size(); ++i)
            row[forming::kFirstInput + i] = inputs[i];
        form->setLoadRow(row);
        form->setTag(code + QStringLiteral("1"));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        static const QSet<QString> optionNames{
            "Button (head) type", "Blank type",       "Extruded section type", "Torx size",
            "Wire / blank type",  "Die section type", "Trimming section type", "Section"};
        QStringList onSheet;
        for (const forms::SheetRow& r : form->calculationSheet().inputs)
            if (optionNames.contains(r.name))
                onSheet << r.name + QStringLiteral(": ") + r.value;
        QCOMPARE(onSheet, printed);
    }

    // Every calculating window refuses a number too large for its boxes where it is pasted, and
    // names one that is there already (stored before such numbers were refused) at Calculate,
    // instead of a rule about its size; the box gets the focus.
    void tooLargeNumberRefusedAndNamed_data() { lettersAsOnScreen_data(); }
    void tooLargeNumberRefusedAndNamed() {
        QFETCH(QString, window);
        const SheetWindow w = sheetWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        NumericTextBox* box = nullptr;
        for (NumericTextBox* b : w.window->findChildren<NumericTextBox*>())
            if (b->isVisible() && b->isEnabled() && !b->isReadOnly())
                box = b;
        QVERIFY(box);
        const QString before = box->text();
        const QString fifty(50, u'9');
        const QString tooLarge = QStringLiteral(" is too large. A number here can be at most "
                                                "about 3.4E+38.");

        m_messages->expect(QStringLiteral("\"") + before + fifty.left(37 - before.size()) +
                           QStringLiteral("...\"") + tooLarge);
        QGuiApplication::clipboard()->setText(fifty);
        box->setFocus();
        box->selectAll();
        box->deselect();
        box->end(false);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), before);
        VERIFY_MESSAGES(*m_messages);

        box->setText(fifty);
        m_messages->expect(QStringLiteral("\"") + fifty.left(37) + QStringLiteral("...\"") +
                           tooLarge);
        auto* calc = w.window->findChild<QPushButton*>(QStringLiteral("cmdCalc"));
        QVERIFY(calc);
        calc->click();
        VERIFY_MESSAGES(*m_messages);
        QCOMPARE(m_messages->shown.size(), 2);
        QCOMPARE(w.window->focusWidget(), box);
    }

    // In every number box of every calculating window, a key the box cannot take is told once
    // in the words a refused paste gets, and never turns the number silently into another: of
    // "1,5e" the box keeps 15 and tells of the comma.
    void droppedKeyToldInEveryBox_data() { lettersAsOnScreen_data(); }
    void droppedKeyToldInEveryBox() {
        QFETCH(QString, window);
        const SheetWindow w = sheetWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        QList<NumericTextBox*> boxes;
        for (NumericTextBox* b : w.window->findChildren<NumericTextBox*>())
            if (b->isVisible() && b->isEnabled() && !b->isReadOnly() &&
                b->allowedCharacters().contains(QLatin1Char('5')))
                boxes << b;
        QVERIFY(!boxes.isEmpty());
        for (NumericTextBox* box : boxes) {
            m_messages->expect(NumericTextBox::refusalMessage(
                QStringLiteral(","), box->allowedCharacters(), NumericTextBox::Entry::Typed));
            box->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(box->hasFocus());
            box->clear();
            QTest::keyClicks(box, QStringLiteral("1,5e"));
            QCOMPARE(box->text(), QStringLiteral("15"));
        }
        VERIFY_MESSAGES(*m_messages);
        QCOMPARE(m_messages->shown.size(), boxes.size());
    }

    // W = 1e30 on the cutter-and-quill page: every box shows a value rounded to what fits, never
    // the leading digits of a longer number; a fixed-format box never in exponent form, but named
    // too large. The sheet's cells print the huge values rounded, whole.
    void hugeValueInBoxesAndOnTheSheet() {
        const auto* page = reference::design::findDesignPage(QStringLiteral("frmCutterQuill"));
        QVERIFY(page);
        DesignPageForm form(*page);
        form.show();
        form.findChild<QLineEdit*>(QStringLiteral("txtW"))
            ->setText(QStringLiteral("1000000000000000000000000000000"));
        form.Calculate(false);
        const auto* txtC = form.findChild<QLineEdit*>(QStringLiteral("txtC"));
        QCOMPARE(txtC->text(), numbers::kTooLargeToShow);
        QVERIFY(txtC->fontMetrics().horizontalAdvance(txtC->text()) < txtC->width());
        for (const QLineEdit* box : form.findChildren<QLineEdit*>())
            QVERIFY2(!box->text().contains(QLatin1Char('E')),
                     qPrintable(box->objectName() + ": " + box->text()));

        const CalculationSheet sheet = form.calculationSheet();
        RecordingTarget target;
        drawCalculationSheet(sheet, target);
        // The sheet's cells of the results that show a huge value.
        QStringList huge;
        for (const TextOp& op : drawnTexts(target))
            if (op.text.contains(QStringLiteral("E+2")))
                huge << op.text;
        QVERIFY2(huge.size() >= 4, qPrintable(huge.join(" | ")));
        const QStringList cut = cutTexts(target);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
    }

    // A result box's value as the sheet prints it: in the box's fixed format, otherwise without
    // the digits single precision does not carry, however many the box shows.
    void boxValueOnTheSheet_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("width"); // of the box, pixels
        QTest::addColumn<QString>("printed");
        QTest::newRow("a float's 39.84") << 39.8400000035763 << -1 << 60 << "39.84";
        QTest::newRow("a float's 27.75 shown whole in a wide box")
            << double(27.750002f) << -1 << 400 << "27.75";
        QTest::newRow("a double shown whole in a wide box")
            << 1234.56789012 << -1 << 400 << "1234.568";
        QTest::newRow("a float's 1E+29") << 1.00000001504747E+29 << -1 << 60 << "1E+29";
        QTest::newRow("fixed 0.00") << 12.5 << 2 << 80 << "12.50";
        QTest::newRow("fixed 0.0000 with 9 digits") << 12345.6789 << 4 << 400 << "12345.6789";
        QTest::newRow("fixed 0.0000 in a narrow box") << 12345.6789 << 4 << 50 << "12345.6789";
        QTest::newRow("small") << 0.000123456791043 << -1 << 80 << "0.0001234568";
    }
    void boxValueOnTheSheet() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(int, width);
        QFETCH(QString, printed);
        QLineEdit box;
        box.resize(width, 20);
        showNumberFitting(&box, value, decimals);
        QCOMPARE(quantityBoxes::sheetText(&box), printed);
    }

private:
    std::unique_ptr<ScriptedMessages> m_messages;
};

QTEST_MAIN(PrintedSheetsTest)
#include "tst_PrintedSheets.moc"
