// Band heights of the material lists and the tile that paints them.
#include "reference/core/ListBands.h"

#include <QTest>

using namespace listBands;

class tst_ListBands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bandHeight_data();
    void bandHeight();
    void tile_data();
    void tile();
};

void tst_ListBands::bandHeight_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<double>("row1");
    QTest::addColumn<double>("row2");
    QTest::addColumn<int>("mainRows");
    QTest::addColumn<int>("band");

    QTest::newRow("header list: rows 1 and 2")
        << "LvComposition" << 5 << 225.0 << 225.0 << 6 << 450;
    QTest::newRow("header list: the sum rounded, half to even")
        << "LvComposition" << 2 << 112.25 << 112.25 << 6 << 224;
    QTest::newRow("header list: sum .5 up to even")
        << "LvComposition" << 2 << 112.5 << 113.0 << 6 << 226;
    QTest::newRow("grade list of the steel view: six rows")
        << "lvCompositionmain" << 2 << 210.0 << 210.0 << 6 << 1260;
    QTest::newRow("grade list of the new view: eight rows")
        << "lvCompositionmain" << 1 << 210.0 << 0.0 << 8 << 1680;
    QTest::newRow("grade list: row 1 rounded before multiplying")
        << "lvCompositionmain" << 7 << 212.5 << 212.5 << 8 << 1696;
    QTest::newRow("heading list: row 1") << "ListView1" << 1 << 225.0 << 0.0 << 8 << 225;
    QTest::newRow("untagged list: row 1") << "" << 3 << 210.0 << 300.0 << 6 << 210;
    QTest::newRow("untagged: row 1 half to even") << "" << 3 << 224.5 << 0.0 << 6 << 224;
    QTest::newRow("tags compare case-sensitively")
        << "lvcomposition" << 3 << 225.0 << 225.0 << 6 << 225;
    QTest::newRow("tags compare exactly") << "LvComposition " << 3 << 225.0 << 225.0 << 6 << 225;
    QTest::newRow("no rows: no band") << "LvComposition" << 0 << 225.0 << 225.0 << 6 << 0;
}

void tst_ListBands::bandHeight() {
    QFETCH(QString, tag);
    QFETCH(int, rowCount);
    QFETCH(double, row1);
    QFETCH(double, row2);
    QFETCH(int, mainRows);
    QFETCH(int, band);
    QCOMPARE(bandHeightTwips({tag, rowCount, row1, row2, mainRows}), band);
}

void tst_ListBands::tile_data() {
    QTest::addColumn<int>("bandTwips");
    QTest::addColumn<double>("pixelsPerTwip");
    QTest::addColumn<int>("bandPixels");

    QTest::newRow("two rows of 15 pixels at 96 dpi") << 450 << 1.0 / 15 << 30;
    QTest::newRow("one row of 14 pixels") << 210 << 1.0 / 15 << 14;
    QTest::newRow("eight rows of 14 pixels") << 1680 << 1.0 / 15 << 112;
    QTest::newRow("one row at 144 dpi") << 210 << 0.1 << 21;
}

void tst_ListBands::tile() {
    QFETCH(int, bandTwips);
    QFETCH(double, pixelsPerTwip);
    QFETCH(int, bandPixels);
    const QColor first(0, 255, 192);
    const QColor second(255, 255, 255);
    const QImage t = bandTile({bandTwips, pixelsPerTwip, first, second});
    QCOMPARE(t.size(), QSize(10, 10 * bandPixels));
    for (int x : {0, 9}) {
        QCOMPARE(t.pixelColor(x, 0), first);
        QCOMPARE(t.pixelColor(x, bandPixels - 1), first);
        QCOMPARE(t.pixelColor(x, bandPixels), second);
        QCOMPARE(t.pixelColor(x, 10 * bandPixels - 1), second);
    }
}

QTEST_GUILESS_MAIN(tst_ListBands)
#include "tst_ListBands.moc"
