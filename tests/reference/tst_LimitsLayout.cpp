// Scroll-bar layout of the accuracy-and-limits window and the fit of its two pictures.
#include "platform/core/ScrollLayout.h"
#include "reference/core/AccuracyPicture.h"
#include "reference/core/DeformationPicture.h"
#include "reference/core/LimitsLayout.h"

#include <QtTest>

using limitsLayout::Tab;

class tst_LimitsLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void maxima_data();
    void maxima();
    void barsLineTheInnerEdges();
    void smallWindowClampsSizesAtZero();
    void positionsMoveThePicture();
    void picturesFitTheirBoxes();
};

void tst_LimitsLayout::maxima_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QSizeF>("inner");
    QTest::addColumn<int>("horizontalMax");
    QTest::addColumn<int>("verticalMax");

    const int accuracy = int(Tab::Accuracy), deformation = int(Tab::Deformation);
    // 255-twip bars throughout (17 pixels at 96 dpi).
    QTest::newRow("limits 15000x10000: 0.25 and 148.375")
        << deformation << QSizeF(15000, 10000) << 0 << 148;
    QTest::newRow("accuracy 15000x10000: -47.25 kept negative, 62.54")
        << accuracy << QSizeF(15000, 10000) << -47 << 63;
    QTest::newRow("accuracy 2.5 -> 2, 3.5 -> 4") << accuracy << QSizeF(9030, 17085) << 2 << 4;
    QTest::newRow("accuracy 3.5 -> 4, -2.5 -> -2") << accuracy << QSizeF(8910, 17805) << 4 << -2;
    QTest::newRow("accuracy -3.5 -> -4, 2.5 -> 2") << accuracy << QSizeF(9750, 17205) << -4 << 2;
    QTest::newRow("limits abs(-2.5) -> 2, 3.5 -> 4")
        << deformation << QSizeF(15270, 27385) << 2 << 4;
    QTest::newRow("limits abs(2.5) -> 2, abs(-3.5) -> 4")
        << deformation << QSizeF(14670, 28225) << 2 << 4;
    QTest::newRow("accuracy 45000 wide: -297.25") << accuracy << QSizeF(45000, 10000) << -297 << 63;
    QTest::newRow("limits 45000 wide: runs upwards")
        << deformation << QSizeF(45000, 10000) << 250 << 148;
}

void tst_LimitsLayout::maxima() {
    QFETCH(int, tab);
    QFETCH(QSizeF, inner);
    QFETCH(int, horizontalMax);
    QFETCH(int, verticalMax);
    const auto layout =
        scroll::placeScrollBars(limitsLayout::scrollInput(Tab(tab), inner, 255, 255));
    QVERIFY(layout);
    QCOMPARE(int(layout->horizontalMax), horizontalMax);
    QCOMPARE(int(layout->verticalMax), verticalMax);
}

void tst_LimitsLayout::barsLineTheInnerEdges() {
    for (Tab tab : {Tab::Accuracy, Tab::Deformation}) {
        const auto layout =
            scroll::placeScrollBars(limitsLayout::scrollInput(tab, QSizeF(15000, 10000), 255, 255));
        QVERIFY(layout);
        QCOMPARE(layout->horizontalBar, QRectF(0, 9745, 14745, 255));
        // The vertical bar starts under the tab strip.
        QCOMPARE(layout->verticalBar, QRectF(14745, 550, 255, 9450));
    }
}

void tst_LimitsLayout::smallWindowClampsSizesAtZero() {
    // A minimised or tiny window: thinner than a bar and lower than the tab strip.
    for (const QSizeF inner : {QSizeF(100, 300), QSizeF(0, 0), QSizeF(255, 805)}) {
        const auto layout =
            scroll::placeScrollBars(limitsLayout::scrollInput(Tab::Accuracy, inner, 255, 255));
        QVERIFY(layout);
        QVERIFY(layout->horizontalBar.width() >= 0);
        QVERIFY(layout->verticalBar.height() >= 0);
    }
    const auto tiny = scroll::placeScrollBars(
        limitsLayout::scrollInput(Tab::Deformation, QSizeF(100, 300), 255, 255));
    QCOMPARE(tiny->horizontalBar.width(), 0.0);
    QCOMPARE(tiny->verticalBar.height(), 0.0);
    // The maxima still follow the formulas: abs(255 + 14715 - 100) / 120 = 123.9.
    QCOMPARE(int(tiny->horizontalMax), 124);
}

void tst_LimitsLayout::positionsMoveThePicture() {
    QCOMPARE(scroll::sheetOffset(10), -1200.0);
    QCOMPARE(scroll::sheetOffset(0), 0.0);
    QCOMPARE(scroll::sheetOffset(-47), 5640.0);
    QCOMPARE(scroll::sheetOffset(-300), 36000.0);
}

void tst_LimitsLayout::picturesFitTheirBoxes() {
    // Everything drawn lies inside the part of each picture that its picture box shows, and
    // the table is no wider than the picture.
    struct Case {
        PictureTable table;
        double shownHeight;
    };
    const double accuracyBox = limitsLayout::geometry(Tab::Accuracy).picture.height() / 15.0;
    for (const Case& c : {Case{accuracyPicture::table(),
                               std::min<double>(accuracyBox, accuracyPicture::kSize.height())},
                          Case{deformationPicture::table(), deformationPicture::kShownHeight}}) {
        const PictureTableLayout layout = layoutPictureTable(c.table);
        QVERIFY2(layout.bottom <= c.shownHeight, qPrintable(c.table.title));
        QVERIFY(layout.title.right() <= c.table.size.width());
        QCOMPARE(layout.rows.size(), c.table.rows.size());
        for (const PictureRow& row : c.table.rows)
            QVERIFY(row.sketch);
    }
    QCOMPARE(accuracyPicture::table().rows.size(), 6);
    QCOMPARE(deformationPicture::table().rows.size(), 7);
    QCOMPARE(deformationPicture::table().notes.size(), 6); // the note and its five factors
}

QTEST_MAIN(tst_LimitsLayout)
#include "tst_LimitsLayout.moc"
