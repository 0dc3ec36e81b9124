// The shared frame of the tool-design pages: every page's texts as its data gives them, the tab
// order, the keys the boxes take, Calculate with a broken rule, the printed sheet and the
// registered single instances.
#include "ScriptedMessages.h"
#include "platform/core/Twips.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/ui/PreviewPages.h"
#include "printing/ui/PrintingWindows.h"
#include "printing/ui/frmPrintPrev.h"
#include "reference/core/DesignPages.h"
#include "reference/ui/DesignPageForm.h"
#include "reference/ui/DesignPageWindows.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace reference::design;

namespace {

template <class T> T* child(const QWidget& form, const QString& name) {
    T* w = form.findChild<T*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

QStringList labelTexts(const QWidget& form) {
    QStringList texts;
    for (const QLabel* label : form.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

void addPages() {
    QTest::addColumn<QString>("form");
    for (const DesignPage& page : designPages())
        QTest::newRow(qPrintable(page.formName)) << page.formName;
}

} // namespace

class tst_DesignPageForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The pages are laid out in the program's font, as they open in the program.
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
    }
    void init() { m_messages = std::make_unique<ScriptedMessages>(); }
    void cleanup() {
        VERIFY_MESSAGES(*m_messages);
        m_messages.reset();
    }

    // Every text of the page's rows is shown as its data has it; the frame's sizes are the page's.
    void textsFromData_data() { addPages(); }
    void textsFromData() {
        QFETCH(QString, form);
        const DesignPage& page = *findDesignPage(form);
        DesignPageForm window(page);
        QCOMPARE(window.windowTitle(), page.title);
        QCOMPARE(window.size(),
                 QSize(twips::toPixels(page.clientWidth), twips::toPixels(page.clientHeight)));
        QCOMPARE(child<QLabel>(window, "lblTitle")->text(), page.title);
        QCOMPARE(child<QLabel>(window, "picDrawing")->size(), page.drawingSize + QSize(2, 2));
        QStringList shown = labelTexts(window);
        for (const DesignRow& row : page.rows) {
            QStringList expected = row.joining;
            expected << row.letter << row.text << row.prefix << row.unit;
            for (const QString& text : expected) {
                if (text.isEmpty())
                    continue;
                QVERIFY2(shown.removeOne(text), qPrintable(form + ": " + text));
            }
            QVERIFY(window.findChild<QLineEdit*>(row.box) || row.kind == DesignRow::Kind::Note);
        }
        QCOMPARE(child<QPushButton>(window, "cmdCalc")->text(), QStringLiteral("&Calculate"));
        QCOMPARE(child<QPushButton>(window, "cmdPrint")->text(), QStringLiteral("&Print"));
        QCOMPARE(child<QPushButton>(window, "cmdExit")->text(), QStringLiteral("E&xit"));
        // Every control stands inside the window.
        for (const QWidget* w : window.findChildren<QWidget*>())
            if (w->parentWidget() == &window)
                QVERIFY2(window.rect().contains(w->geometry()),
                         qPrintable(QStringLiteral("%1 %2,%3 %4x%5 in %6x%7")
                                        .arg(w->objectName())
                                        .arg(w->x())
                                        .arg(w->y())
                                        .arg(w->width())
                                        .arg(w->height())
                                        .arg(window.width())
                                        .arg(window.height())));
    }

    // Tab: inputs from the top, then the three buttons, and round to the first input. The locked
    // result boxes are passed by; a click still gives them the focus.
    void tabOrder_data() { addPages(); }
    void tabOrder() {
        QFETCH(QString, form);
        const DesignPage& page = *findDesignPage(form);
        DesignPageForm window(page);
        QStringList expected, results;
        for (const DesignRow& row : page.rows) {
            if (row.kind == DesignRow::Kind::Input)
                expected << row.box;
            if (row.kind == DesignRow::Kind::Result)
                results << row.box
                        << (row.secondBox.isEmpty() ? QStringList() : QStringList{row.secondBox});
        }
        expected << "cmdCalc"
                 << "cmdPrint"
                 << "cmdExit" << expected.first();
        QStringList chain;
        QWidget* w = window.findChild<QWidget*>(expected.first());
        for (int i = 0; i < expected.size() && w; ++i) {
            chain << w->objectName();
            do
                w = w->nextInFocusChain();
            while (w == &window || !keyboardFocus::isTabStop(w));
        }
        QCOMPARE(chain, expected);
        for (const QString& name : results) {
            auto* result = child<QLineEdit>(window, name);
            QVERIFY2(!keyboardFocus::isTabStop(result), qPrintable(name));
            QVERIFY2(result->focusPolicy() & Qt::ClickFocus, qPrintable(name));
        }
    }

    // Input boxes keep digits and the point only; result boxes take no typing.
    void keys() {
        DesignPageForm window(*findDesignPage("frmTrappedExtrusion"));
        auto* w = child<NumericTextBox>(window, "txtW");
        // The first key dropped is told, once for the box.
        m_messages->expect(QStringLiteral("\"a\" cannot be typed here"));
        QTest::keyClicks(w, "1a2.-5 ");
        QCOMPARE(w->text(), QStringLiteral("12.5"));
        auto* result = child<QLineEdit>(window, "txtHCD");
        QVERIFY(result->isReadOnly());
        QTest::keyClicks(result, "12");
        QCOMPARE(result->text(), QString());
    }

    // A click on Calculate with a broken rule empties the results and shows the first rule;
    // after a good input the boxes fill and no box is shown; a limit note follows the results.
    void calculateClick() {
        DesignPageForm window(*findDesignPage("frmOpenExtrusionSupported"));
        child<QLineEdit>(window, "txtW")->setText("10");
        child<QLineEdit>(window, "txtD0")->setText("8.5");
        QTest::mouseClick(child<QPushButton>(window, "cmdCalc"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(window, "txtBmin")->text(), QStringLiteral("1.28"));
        QCOMPARE(m_messages->shown.size(), 0);

        child<QLineEdit>(window, "txtD0")->setText("12");
        m_messages->expect("D\u00d8 < W\u00d8 is required");
        QTest::mouseClick(child<QPushButton>(window, "cmdCalc"), Qt::LeftButton);
        for (const QLineEdit* box : window.findChildren<QLineEdit*>())
            if (box->isReadOnly())
                QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QCOMPARE(m_messages->shown.value(0).icon, msg::Icon::Information);

        child<QLineEdit>(window, "txtD0")->setText("7");
        m_messages->expect("% <= 35 is required");
        QTest::mouseClick(child<QPushButton>(window, "cmdCalc"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(window, "txtPercent")->text(), QStringLiteral("51.00"));
    }

    // Print shows the page's sheet in the preview: title, inputs, results with units, notes.
    void printSheet() {
        registerPrintingWindows(WindowRegistry::instance());
        DesignPageForm window(*findDesignPage("frmDeepHole"));
        child<QLineEdit>(window, "txtD")->setText("10");
        QTest::mouseClick(child<QPushButton>(window, "cmdPrint"), Qt::LeftButton);
        auto* preview =
            WindowRegistry::instance().loadedAs<frmPrintPrev>(QStringLiteral("frmPrintPrev"));
        QVERIFY(preview);
        QCOMPARE(preview->pages().pageCount(), 1);
        QStringList drawn;
        int pictures = 0;
        for (const printing::DrawOp& op : preview->pages().page(0).ops()) {
            if (const auto* t = std::get_if<printing::TextOp>(&op))
                drawn << t->text;
            pictures += std::holds_alternative<printing::PictureOp>(op) ? 1 : 0;
        }
        for (const QString expected :
             {"Extrusion Punch For Deep Hole - Backward Extrusion", "Dia. of Extruded Hole", "10",
              "5.63", "120 to 140", "<= 30.00", "mm or suit depth of hole",
              "R = Radius passing throu' 4 corners"})
            QVERIFY2(drawn.contains(expected), qPrintable(expected + " in " + drawn.join('|')));
        QCOMPARE(pictures, QFile::exists(":/reference/frmDeepHole.svg") ? 1 : 0);
        // Print calculated the page as it stands.
        QCOMPARE(child<QLineEdit>(window, "txtH3")->text(), QStringLiteral("5.63"));
        WindowRegistry::instance().close(QStringLiteral("frmPrintPrev"));
    }

    // Each page is one window: shown again it comes forward with what was typed; Exit closes it.
    void singleInstance() {
        QMdiArea area;
        WindowRegistry& registry = WindowRegistry::instance();
        registry.setMdiArea(&area);
        registerDesignPages(registry);
        auto* first = qobject_cast<DesignPageForm*>(registry.show("frmSlidingDie"));
        QVERIFY(first);
        child<QLineEdit>(*first, "txtJ")->setText("15");
        QCOMPARE(registry.show("frmSlidingDie"), first);
        QCOMPARE(child<QLineEdit>(*first, "txtJ")->text(), QStringLiteral("15"));
        QVERIFY(registry.show("frmPiercingPunch"));
        QTest::mouseClick(child<QPushButton>(*first, "cmdExit"), Qt::LeftButton);
        QTRY_VERIFY(!registry.loaded("frmSlidingDie"));
        QVERIFY(registry.loaded("frmPiercingPunch"));
        registry.close("frmPiercingPunch");
        registry.setMdiArea(nullptr);
    }

private:
    std::unique_ptr<ScriptedMessages> m_messages;
};

QTEST_MAIN(tst_DesignPageForm)
#include "tst_DesignPageForm.moc"
