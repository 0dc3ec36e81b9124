// The reference pages as windows: their texts, the raised halves, the top of the die-case page,
// one instance each, and the printed sheet in the preview.
#include "platform/core/Twips.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/ui/PreviewPages.h"
#include "printing/ui/PrintingWindows.h"
#include "printing/ui/frmPrintPrev.h"
#include "reference/core/ReferencePages.h"
#include "reference/ui/ReferencePageWindows.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QtTest>

// Checks the reference pages as windows opened by name through the shared WindowRegistry into one
// MDI area: their captions, sizes, texts, pictures and buttons against the page records, the
// raised halves and guideline table of the die-case page, where that page opens, one instance per
// page, and the sheet its Print button sends to the preview. initTestCase must run first, since it
// points the registry at m_area as both MDI area and owner and registers the printing and
// reference windows that open looks up. cleanup closes every window still loaded, so each test
// opens fresh ones. The short waits let closes and moves take effect before the next check.
class tst_ReferencePageWindows : public QObject {
    Q_OBJECT

    QMdiArea m_area;

    // Gives the registry's window for the name; for a name already loaded it is the same window,
    // as secondOpenBringsTheSameWindow checks.
    QWidget* open(const QString& name) { return WindowRegistry::instance().show(name); }

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
        m_area.resize(1600, 1000);
        m_area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_area));
        WindowRegistry& registry = WindowRegistry::instance();
        // Pages open as subwindows of m_area, which the activeSubWindow check relies on.
        registry.setMdiArea(&m_area);
        registry.setOwner(&m_area);
        registerPrintingWindows(registry);
        registerReferencePages(registry);
    }

    void cleanup() {
        // Closes whatever the last test left open; the wait lets the closes finish.
        for (const QString& name : WindowRegistry::instance().loadedNames())
            WindowRegistry::instance().close(name);
        QTest::qWait(20);
    }

    void everyPageShowsItsTexts();
    void raisedHalves();
    void guidelinesFitTheirColumns();
    void dieCasePageOpensAtTop50();
    void secondOpenBringsTheSameWindow();
    void printShowsTheSheet();
};

void tst_ReferencePageWindows::everyPageShowsItsTexts() {
    for (const reference::ReferencePage& page : reference::referencePages()) {
        QWidget* w = open(page.name);
        QVERIFY2(w, qPrintable(page.name));
        QCOMPARE(w->windowTitle(), page.caption);
        // The page's client size is held in twips, so it is turned into pixels before it is
        // compared with the window.
        QCOMPARE(w->size(), QSize(twips::toPixels(page.client.width()),
                                  twips::toPixels(page.client.height())));
        QCOMPARE(w->findChild<QLabel*>("lblTitle")->text(), page.title);
        // Text labels are numbered from 1: parameters[0] is shown in lblText1.
        for (int i = 0; i < page.parameters.size(); ++i) {
            auto* text = w->findChild<QLabel*>(QStringLiteral("lblText%1").arg(i + 1));
            QVERIFY(text);
            QCOMPARE(text->text(), page.parameters[i].text);
            // A text that wraps is never cut at the frame's foot.
            QVERIFY2(text->geometry().bottom() < text->parentWidget()->height(),
                     qPrintable(page.name + QStringLiteral(" entry %1").arg(i + 1)));
        }
        for (const reference::PagePicture& picture : page.pictures) {
            auto* box = w->findChild<QLabel*>(picture.name);
            QVERIFY(box);
            // Each picture the page lists must be loaded and lie wholly inside the window.
            QVERIFY(!box->pixmap().isNull());
            QVERIFY(w->rect().contains(box->geometry()));
        }
        QCOMPARE(w->findChild<QPushButton*>("cmdPrint")->text(), QStringLiteral("&Print"));
        auto* exit = w->findChild<QPushButton*>("cmdExit");
        QCOMPARE(exit->text(), QStringLiteral("E&xit"));
        QVERIFY(w->rect().contains(exit->geometry()));
        // Exit must unload the page from the registry, not only hide it; the wait lets the close
        // finish before loaded is asked.
        QTest::mouseClick(exit, Qt::LeftButton);
        QTest::qWait(20);
        QVERIFY(!WindowRegistry::instance().loaded(page.name));
    }
    // "&&" of the stored captions shows one "&".
    QWidget* w = open(QStringLiteral("frmDieCaseAndInsertRatio"));
    QCOMPARE(w->findChild<QLabel*>("lblHead4")->text(),
             QStringLiteral("Diameters D2 & D3\nApprox. Given by"));
    QVERIFY(w->findChild<QLabel*>("lblNote1")->text().contains(QStringLiteral("D1 & D4 use ")));
    QWidget* basic = open(QStringLiteral("frmBasicInsertTechniques"));
    // The caption label is looked up inside the picture label, where it sits.
    auto* name = basic->findChild<QLabel*>("picTaper")->findChild<QLabel*>("lblCaption3");
    QCOMPARE(name->text(), QStringLiteral("Multiple Inserts - Transverse Division"));
}

void tst_ReferencePageWindows::raisedHalves() {
    QWidget* w = open(QStringLiteral("frmDieCaseAndInsertRatio"));
    auto* cell = w->findChild<QLabel*>("lblCell24");
    QCOMPARE(cell->text(), QStringLiteral("D2 = 0.9 * (D4*D1)     to D2 = (D4*D1)"));
    const QFontMetrics metrics(cell->font());
    int n = 0;
    // Visits each ')' of the cell text; the n-th bracket is paired with lblHalf n, so the label
    // names follow the brackets' order.
    for (qsizetype i = cell->text().indexOf(')'); i >= 0; i = cell->text().indexOf(')', i + 1)) {
        auto* half = w->findChild<QLabel*>(QStringLiteral("lblHalf%1").arg(++n));
        QVERIFY(half);
        QCOMPARE(half->text(), QStringLiteral("\u00BD"));
        // Right after the bracket, not smaller than the line (a smaller "½" cannot be read) and
        // above its middle.
        const int bracketEnd = cell->x() + metrics.horizontalAdvance(cell->text().left(i + 1));
        // The bracket's end is the cell's x plus the width of the text up to and including the
        // bracket, in the cell's font; one pixel either way is allowed.
        QVERIFY(qAbs(half->x() - bracketEnd) <= 1);
        QVERIFY(half->font().pointSizeF() >= cell->font().pointSizeF());
        QVERIFY(half->height() >= QFontMetrics(half->font()).height());
        // Both its top and its middle must lie above the cell's, so the half is raised, not merely
        // shifted.
        QVERIFY(half->y() < cell->y());
        QVERIFY(half->geometry().center().y() < cell->geometry().center().y());
        // It does not run into the text that follows the bracket's blanks.
        qsizetype next = i + 1;
        // Skips the blanks after the bracket; for the first ')' this finds the "t" of "to", and
        // the half must end before it.
        while (next < cell->text().size() && cell->text()[next] == QLatin1Char(' '))
            ++next;
        // After the last ')' nothing follows, so there is nothing the half could run into.
        if (next < cell->text().size())
            QVERIFY(half->geometry().right() <
                    cell->x() + metrics.horizontalAdvance(cell->text().left(next)));
    }
    QCOMPARE(n, 2);
}

// No text of the "Design Guidelines:" table runs under a column line.
void tst_ReferencePageWindows::guidelinesFitTheirColumns() {
    QWidget* page = open(QStringLiteral("frmDieCaseAndInsertRatio"));
    auto* table = page->findChild<QWidget*>(QStringLiteral("tblGuidelines"));
    QVERIFY(table);
    int cells = 0;
    for (QLabel* label : table->findChildren<QLabel*>()) {
        // Only head and cell labels are measured; any other label in the table is skipped.
        if (!label->objectName().startsWith(QStringLiteral("lblHead")) &&
            !label->objectName().startsWith(QStringLiteral("lblCell")))
            continue;
        ++cells;
        const QFontMetrics metrics(label->font());
        // Each line of a label is measured on its own, with two pixels kept free of its width.
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            QVERIFY2(metrics.horizontalAdvance(line) + 2 <= label->width(),
                     qPrintable(label->objectName() + QStringLiteral(": ") + line));
    }
    // Four heads plus three rows of four cells: 16 labels in all.
    QCOMPARE(cells, 4 + 3 * 4);
}

void tst_ReferencePageWindows::dieCasePageOpensAtTop50() {
    const QString name = QStringLiteral("frmDieCaseAndInsertRatio");
    // A second round shows that the frame, moved to y 300 and closed, opens again at 50 twips
    // rather than where it was left.
    for (int round = 0; round < 2; ++round) {
        // The frame is the MDI subwindow around the page; its y is the position inside the area.
        QWidget* frame = WindowRegistry::instance().frameOf(open(name));
        QTest::qWait(20);
        QCOMPARE(frame->y(), twips::toPixels(50));
        frame->move(frame->x() + 40, 300); // moved away before it is closed
        WindowRegistry::instance().close(name);
        QTest::qWait(20);
    }
}

void tst_ReferencePageWindows::secondOpenBringsTheSameWindow() {
    QWidget* first = open(QStringLiteral("frmVenting"));
    // Opening another page in between makes the first inactive, so the check below shows the
    // second open also brings it to the front.
    open(QStringLiteral("frmtwopieceinsert"));
    QWidget* again = open(QStringLiteral("frmVenting"));
    QCOMPARE(again, first);
    QCOMPARE(m_area.activeSubWindow(), WindowRegistry::instance().frameOf(first));
}

void tst_ReferencePageWindows::printShowsTheSheet() {
    QWidget* w = open(QStringLiteral("frmSingleStraightInsert"));
    QTest::mouseClick(w->findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
    // Print opens the preview through the registry, where it is found by name.
    auto* preview = WindowRegistry::instance().loadedAs<frmPrintPrev>("frmPrintPrev");
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->pages().pageCount(), 1);
    QString drawn;
    int pictures = 0;
    // Joins the texts of the one page in drawing order, one per line, and counts its picture
    // operations.
    for (const printing::DrawOp& op : preview->pages().page(0).ops()) {
        if (const auto* text = std::get_if<printing::TextOp>(&op))
            drawn += text->text + QLatin1Char('\n');
        pictures += std::holds_alternative<printing::PictureOp>(op) ? 1 : 0;
    }
    QVERIFY(drawn.contains(QStringLiteral("Single Straight Insert")));
    QVERIFY(drawn.contains(QStringLiteral("Length of suit part being made.")));
    QVERIFY(drawn.contains(QStringLiteral("Parameters")));
    QCOMPARE(pictures, 1);
}

QTEST_MAIN(tst_ReferencePageWindows)
#include "tst_ReferencePageWindows.moc"
