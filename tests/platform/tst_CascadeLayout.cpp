// Where cascading puts windows: a step apart, starting again at the corner when one would
// reach past the area.
#include "platform/core/CascadeLayout.h"

#include <QtTest>

using Points = QList<QPoint>;
using Sizes = QList<QSize>;

class tst_CascadeLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void positions_data();
    void positions();
};

void tst_CascadeLayout::positions_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<Sizes>("windows");
    QTest::addColumn<int>("step");
    QTest::addColumn<Points>("expected");

    const QSize area(800, 600);
    QTest::newRow("none") << area << Sizes{} << 20 << Points{};
    QTest::newRow("all fit") << area << Sizes{{300, 400}, {500, 200}, {100, 100}} << 20
                             << Points{{0, 0}, {20, 20}, {40, 40}};
    QTest::newRow("exactly to the bottom edge")
        << area << Sizes{{300, 580}, {300, 580}} << 20 << Points{{0, 0}, {20, 20}};
    QTest::newRow("past the bottom: back to the corner")
        << area << Sizes{{300, 500}, {300, 500}, {300, 590}, {300, 500}} << 50
        << Points{{0, 0}, {50, 50}, {0, 0}, {50, 50}};
    QTest::newRow("past the right edge")
        << area << Sizes{{200, 100}, {790, 100}} << 20 << Points{{0, 0}, {0, 0}};
    QTest::newRow("larger than the area stays at the corner")
        << area << Sizes{{900, 700}, {900, 700}, {100, 100}} << 20
        << Points{{0, 0}, {0, 0}, {20, 20}};
    QTest::newRow("no step still moves apart")
        << area << Sizes{{10, 10}, {10, 10}} << 0 << Points{{0, 0}, {1, 1}};
}

void tst_CascadeLayout::positions() {
    QFETCH(QSize, area);
    QFETCH(Sizes, windows);
    QFETCH(int, step);
    QFETCH(Points, expected);
    QCOMPARE(cascade::positions({area, windows, step}), expected);
}

QTEST_APPLESS_MAIN(tst_CascadeLayout)
#include "tst_CascadeLayout.moc"
