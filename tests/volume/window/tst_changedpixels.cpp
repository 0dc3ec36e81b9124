#include "volume/ui/ChangedPixels.h"

#include <QTest>

namespace {

// A white picture of 40 x 30 with the given pixels black.
QImage pictureWith(const QList<QPoint>& black, QSize size = {40, 30}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (const QPoint& p : black)
        image.setPixel(p, qRgb(0, 0, 0));
    return image;
}

} // namespace

class ChangedPixelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bandsAroundTheDifferences_data() {
        QTest::addColumn<QList<QPoint>>("before");
        QTest::addColumn<QList<QPoint>>("after");
        QTest::addColumn<QList<QRect>>("expected");
        QTest::newRow("same") << QList<QPoint>{{3, 4}} << QList<QPoint>{{3, 4}} << QList<QRect>{};
        QTest::newRow("one pixel")
            << QList<QPoint>{} << QList<QPoint>{{5, 7}} << QList<QRect>{{5, 7, 1, 1}};
        QTest::newRow("first and last pixel of the picture")
            << QList<QPoint>{{0, 0}} << QList<QPoint>{{39, 29}}
            << QList<QRect>{{0, 0, 1, 1}, {39, 29, 1, 1}};
        // Rows 8 apart make one band, from the leftmost to the rightmost difference.
        QTest::newRow("near rows")
            << QList<QPoint>{{10, 2}} << QList<QPoint>{{20, 10}} << QList<QRect>{{10, 2, 11, 9}};
        QTest::newRow("rows farther apart") << QList<QPoint>{{10, 2}} << QList<QPoint>{{20, 11}}
                                            << QList<QRect>{{10, 2, 1, 1}, {20, 11, 1, 1}};
        QTest::newRow("a line moved one pixel down")
            << QList<QPoint>{{4, 5}, {5, 5}, {6, 5}} << QList<QPoint>{{4, 6}, {5, 6}, {6, 6}}
            << QList<QRect>{{4, 5, 3, 2}};
    }

    void bandsAroundTheDifferences() {
        QFETCH(QList<QPoint>, before);
        QFETCH(QList<QPoint>, after);
        QFETCH(QList<QRect>, expected);
        const QImage a = pictureWith(before);
        const QImage b = pictureWith(after);
        const QRegion changed = changedPixels(a, b);
        QCOMPARE(QList<QRect>(changed.begin(), changed.end()), expected);
        // Outside the region the pictures agree.
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (!changed.contains(QPoint(x, y)))
                    QCOMPARE(a.pixel(x, y), b.pixel(x, y));
    }

    void picturesThatCannotBeComparedDifferEverywhere_data() {
        QTest::addColumn<QImage>("before");
        QTest::addColumn<QImage>("after");
        QTest::addColumn<QRegion>("expected");
        const QImage picture = pictureWith({});
        QTest::newRow("nothing before") << QImage() << picture << QRegion(picture.rect());
        QTest::newRow("another size")
            << pictureWith({}, {40, 31}) << picture << QRegion(picture.rect());
        QTest::newRow("another format")
            << picture.convertToFormat(QImage::Format_ARGB32) << picture << QRegion(picture.rect());
        QTest::newRow("nothing after") << picture << QImage() << QRegion();
    }

    void picturesThatCannotBeComparedDifferEverywhere() {
        QFETCH(QImage, before);
        QFETCH(QImage, after);
        QFETCH(QRegion, expected);
        QCOMPARE(changedPixels(before, after), expected);
    }
};

QTEST_GUILESS_MAIN(ChangedPixelsTest)
#include "tst_changedpixels.moc"
