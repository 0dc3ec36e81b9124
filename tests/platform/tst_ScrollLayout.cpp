// Scroll bar layout over a fixed-size sheet, and the bars moving the sheet.
#include "platform/core/ScrollLayout.h"
#include "platform/core/Twips.h"
#include "platform/ui/SheetScroller.h"

#include <QScrollBar>
#include <QWidget>
#include <QtTest>

class tst_ScrollLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void maxima_data();
    void maxima();
    void barsMeetAtTheCorner();
    void viewportThinnerThanABarChangesNothing();
    void barsMoveTheSheet();
};

void tst_ScrollLayout::maxima_data() {
    QTest::addColumn<QSizeF>("viewport");
    QTest::addColumn<QSizeF>("sheet");
    QTest::addColumn<bool>("extraStep");
    QTest::addColumn<int>("hMax");
    QTest::addColumn<int>("vMax");

    const QSizeF a4(16840, 11907);
    const QSizeF volumeSheet(15060, 9210);
    QTest::newRow("preview frame") << QSizeF(14355, 7515) << a4 << true << 24 << 40;
    QTest::newRow("small volume window") << QSizeF(11880, 7000) << volumeSheet << false << 29 << 21;
    QTest::newRow("laid-out volume window")
        << QSizeF(15240, 9510) << volumeSheet << false << 1 << 0;
    QTest::newRow("window wider than the sheet")
        << QSizeF(16000, 9510) << volumeSheet << false << -6 << 0;
    // 15060 - 14895 + 255 = 420 twips = 3.5 positions: the half goes to the even 4.
    QTest::newRow("half to even, up") << QSizeF(14895, 9510) << volumeSheet << false << 4 << 0;
    // 300 twips = 2.5 positions: the half goes to the even 2.
    QTest::newRow("half to even, down") << QSizeF(15015, 9510) << volumeSheet << false << 2 << 0;
}

void tst_ScrollLayout::maxima() {
    QFETCH(QSizeF, viewport);
    QFETCH(QSizeF, sheet);
    QFETCH(bool, extraStep);
    const auto layout = scroll::placeScrollBars({viewport, sheet, 255, 255, extraStep});
    QVERIFY(layout);
    QTEST(int(layout->horizontalMax), "hMax");
    QTEST(int(layout->verticalMax), "vMax");
}

void tst_ScrollLayout::barsMeetAtTheCorner() {
    const auto layout =
        scroll::placeScrollBars({QSizeF(14355, 7515), QSizeF(16840, 11907), 255, 255, true});
    QVERIFY(layout);
    QCOMPARE(layout->horizontalBar, QRectF(0, 7260, 14100, 255));
    QCOMPARE(layout->verticalBar, QRectF(14100, 0, 255, 7515));
    // At the maxima the page's right and bottom edges lie inside the visible area.
    QCOMPARE(16840 + scroll::sheetOffset(layout->horizontalMax), 14355 - 255 - 140.0);
    QCOMPARE(11907 + scroll::sheetOffset(layout->verticalMax), 7515 - 255 - 153.0);
}

void tst_ScrollLayout::viewportThinnerThanABarChangesNothing() {
    QVERIFY(!scroll::placeScrollBars({QSizeF(100, 7000), QSizeF(15060, 9210), 255, 255, false}));
    QVERIFY(!scroll::placeScrollBars({QSizeF(7000, 0), QSizeF(15060, 9210), 255, 255, false}));
}

void tst_ScrollLayout::barsMoveTheSheet() {
    QWidget viewport;
    auto* sheet = new QWidget(&viewport);
    sheet->setGeometry(twips::toPixels(-15, -15, 15060, 9210));
    SheetScroller scroller(&viewport, sheet, {QSizeF(15060, 9210), false, 5});
    viewport.resize(twips::toPixels(11880), twips::toPixels(7000));
    scroller.place();

    QScrollBar* h = scroller.horizontalBar();
    QScrollBar* v = scroller.verticalBar();
    QCOMPARE(h->objectName(), QStringLiteral("hscScroll"));
    QCOMPARE(v->pageStep(), 5);
    QCOMPARE(h->singleStep(), 1);
    QCOMPARE(sheet->pos(), twips::toPixels(-15, -15, 0, 0).topLeft());

    h->setValue(3);
    v->setValue(10);
    QCOMPARE(sheet->pos(), QPoint(twips::toPixels(-360), twips::toPixels(-1200)));

    // Enlarged past the sheet: nothing left to scroll, and the sheet follows its bar back.
    viewport.resize(twips::toPixels(16000), twips::toPixels(9510));
    scroller.place();
    QVERIFY(scroller.lastLayout());
    QCOMPARE(int(scroller.lastLayout()->horizontalMax), -6);
    QCOMPARE(h->maximum(), 0);
    QCOMPARE(v->maximum(), 0);
    QCOMPARE(sheet->pos(), QPoint(0, 0));

    // Shrunk below a bar's thickness: bars and sheet stay as they were.
    const QRect before = h->geometry();
    viewport.resize(2, 2);
    scroller.place();
    QCOMPARE(h->geometry(), before);
}

QTEST_MAIN(tst_ScrollLayout)
#include "tst_ScrollLayout.moc"
