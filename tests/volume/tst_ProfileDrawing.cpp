// The station's profile: scale, axis and frame, the stacking of parts and cavities, the sums
// the labels show, what cannot be drawn, and painting it at any resolution.
#include "VolumeTestSupport.h"
#include "volume/core/ProfileDrawing.h"
#include "volume/core/ProfilePainter.h"
#include "volume/core/SectionTotals.h"

#include <QPainter>
#include <QtTest>
#include <cmath>

using namespace volume;

Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(volume::ShapeRow)

namespace {

using Opt = std::optional<double>;
constexpr Opt null = std::nullopt;

ShapeRow row(std::optional<qint64> section, const char* part, const char* code, Opt d1, Opt d2,
             Opt height, Opt radius, Opt volume) {
    ShapeRow r;
    r.section_no = section;
    if (part)
        r.cavity = QString::fromLatin1(part);
    r.code = QString::fromLatin1(code);
    r.d1 = d1;
    r.d2 = d2;
    r.height = height;
    r.radius = radius;
    r.volume = volume;
    return r;
}

// The outlines of the rows, without the axis and the frame.
QList<Primitive> outlines(const ProfileDrawing& d) {
    return d.primitives.mid(2);
}

bool near(double a, double b) {
    return std::fabs(a - b) < 0.01;
}

bool allFinite(const ProfileDrawing& d) {
    return std::isfinite(d.scale) && std::all_of(d.primitives.begin(), d.primitives.end(),
                                                 [](const Primitive& p) { return vt::finite(p); });
}

} // namespace

class tst_ProfileDrawing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneCylinderFillsThePicture();
    void solidPartsStackAndCavitiesHangFromThem();
    void aCavityBeforeAnySolidPartStartsAtTheTopEdge();
    void rowsWithoutVolumeAndUnknownCodes();
    void aBarrelScalesByItsDiameter();
    void theDomeAdvancesByItsNudgedHeight();
    void sums_data();
    void sums();
    void labelsShowTheTotalLine_data();
    void labelsShowTheTotalLine();
    void aStationWithoutRowsLeavesEverything();
    void whatCannotBeDrawn_data();
    void whatCannotBeDrawn();
    void paintsAtAnyResolution();
    void arcsRunCounterClockwiseFromTheRight();
};

void tst_ProfileDrawing::oneCylinderFillsThePicture() {
    const auto d = Draw_Prod({{row(1, "A", "C", 20, null, 30, null, 9428.57)}, 0.00785});
    QVERIFY(d);
    QCOMPARE(d->scale, 227.25);
    QCOMPARE(d->primitives.size(), 3);
    const Primitive& axis = d->primitives[0];
    QCOMPARE(axis.kind, Primitive::Kind::Line);
    QCOMPARE(axis.dash, DashStyle::DashDot);
    QCOMPARE(axis.line, QLineF(2572.5, 100, 2572.5, 7640));
    const Primitive& frame = d->primitives[1];
    QCOMPARE(frame.kind, Primitive::Kind::Box);
    QCOMPARE(frame.dash, DashStyle::Solid);
    QCOMPARE(frame.box, QRectF(0, 0, 5135, 7730));
    const Primitive& part = d->primitives[2];
    QCOMPARE(part.kind, Primitive::Kind::Box);
    QCOMPARE(part.dash, DashStyle::Solid);
    QCOMPARE(part.box, QRectF(QPointF(300, 200), QPointF(4845, 7017.5)));
    QVERIFY(d->problem.isEmpty());
}

void tst_ProfileDrawing::solidPartsStackAndCavitiesHangFromThem() {
    // Given out of order: the drawing takes them by section and Part.
    const auto d = Draw_Prod(
        {{row(1, "B-", "C", 4, null, 4, null, -50), row(1, "B", "C", 10, null, 20, null, 1571),
          row(1, "B+", "C", 4, null, 5, null, -62), row(1, "A", "C", 10, null, 10, null, 785)},
         1.0});
    QVERIFY(d);
    // The cavities do not count in the height: 7340 / 30, not / 39.
    const double s = 7340.0 / 30;
    QCOMPARE(d->scale, s);
    const QList<Primitive> parts = outlines(*d);
    QCOMPARE(parts.size(), 4);
    const double tops[] = {200, 200 + 10 * s, 200 + 10 * s, 200 + 26 * s};
    const DashStyle dashes[] = {DashStyle::Solid, DashStyle::Solid, DashStyle::Dashed,
                                DashStyle::Dashed};
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(near(parts[i].box.top(), tops[i]), qPrintable(QString::number(i)));
        QCOMPARE(parts[i].dash, dashes[i]);
    }
    // The "-" cavity ends at the bottom of the solid part above it.
    QVERIFY(near(parts[3].box.bottom(), 200 + 30 * s));
}

void tst_ProfileDrawing::aCavityBeforeAnySolidPartStartsAtTheTopEdge() {
    const auto d = Draw_Prod(
        {{row(1, "A+", "C", 4, null, 5, null, -62), row(1, "A-", "C", 4, null, 4, null, -50),
          row(1, "B", "C", 10, null, 20, null, 1571)},
         1.0});
    QVERIFY(d);
    const double s = d->scale;
    const QList<Primitive> parts = outlines(*d);
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[0].box.top(), 0.0);
    QVERIFY(near(parts[1].box.bottom(), 0));
    QVERIFY(near(parts[1].box.top(), -4 * s));
    QCOMPARE(parts[2].box.top(), 200.0);
}

void tst_ProfileDrawing::rowsWithoutVolumeAndUnknownCodes() {
    const auto d = Draw_Prod(
        {{row(1, "A", "C", 10, null, 10, null, 785), row(2, "A", "Q", 10, null, 10, null, 100),
          row(2, "B", "C", 40, null, 50, null, null), row(3, "A", "C", 10, null, 10, null, 785)},
         1.0});
    QVERIFY(d);
    // The row without a volume neither widens nor heightens the scale.
    const double s = 7340.0 / 30;
    QCOMPARE(d->scale, s);
    const QList<Primitive> parts = outlines(*d);
    QCOMPARE(parts.size(), 2); // the unknown code draws nothing ...
    QCOMPARE(parts[0].box.top(), 200.0);
    QVERIFY(near(parts[1].box.top(), 200 + 20 * s)); // ... but takes its place in the stack
    QVERIFY(d->problem.isEmpty());
}

void tst_ProfileDrawing::aBarrelScalesByItsDiameter() {
    const auto d = Draw_Prod({{row(1, "A", "T", 12, 16, 14, 10, 2000)}, 1.0});
    QVERIFY(d);
    QCOMPARE(d->scale, 4545.0 / 20);
}

void tst_ProfileDrawing::theDomeAdvancesByItsNudgedHeight() {
    const auto d = Draw_Prod(
        {{row(1, "A", "D", 12, 16, 2, 10, 300), row(2, "A", "C", 16, null, 10, null, 2000)}, 1.0});
    QVERIFY(d);
    const double s = d->scale;
    const QList<Primitive> parts = outlines(*d);
    QCOMPARE(parts.size(), 5);
    QCOMPARE(parts[4].kind, Primitive::Kind::Box);
    QCOMPARE(parts[4].box.top(), double(float(200 + 2.0001 * s)));
    QVERIFY(d->problem.isEmpty());
}

void tst_ProfileDrawing::sums_data() {
    QTest::addColumn<QList<ShapeRow>>("rows");
    QTest::addColumn<Opt>("density");
    QTest::addColumn<QStringList>("groups"); // character:volume
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("weight");

    QTest::newRow("a part and its cavity")
        << QList<ShapeRow>{row(1, "A", "C", 10, null, 10, null, 100),
                           row(1, "A-", "C", 4, null, 4, null, -20)}
        << Opt(0.00785) << QStringList{"1:80"} << "80"
        << "0.628";
    QTest::newRow("section 10 joins the group of 9")
        << QList<ShapeRow>{row(8, "A", "C", 10, null, 10, null, 1),
                           row(9, "A", "C", 10, null, 10, null, 2),
                           row(10, "A", "C", 10, null, 10, null, 4)}
        << Opt(1.0) << QStringList{"8:1", "9:6"} << "7"
        << "7";
    QTest::newRow("totals rounded once to 7 digits")
        << QList<ShapeRow>{row(1, "A", "C", 10, null, 10, null, 1000.0 / 3),
                           row(2, "A", "C", 10, null, 20, null, 22.0 / 7 * 25 * 20)}
        << Opt(0.001) << QStringList{"1:333.333", "2:1571.43"} << "1904.762"
        << "1.904762";
    QTest::newRow("no density: no weight")
        << QList<ShapeRow>{row(1, "A", "C", 10, null, 10, null, 100)} << Opt()
        << QStringList{"1:100"} << "100"
        << "";
    QTest::newRow("a first row without volume still opens its group")
        << QList<ShapeRow>{row(1, "A", "C", null, null, null, null, null),
                           row(2, "A", "C", 10, null, 10, null, 5)}
        << Opt(1.0) << QStringList{"1:0", "2:5"} << "5"
        << "5";
}

void tst_ProfileDrawing::sums() {
    QFETCH(QList<ShapeRow>, rows);
    QFETCH(Opt, density);
    const auto d = Draw_Prod({rows, density});
    QVERIFY(d);
    QStringList groups;
    for (const ProfileGroup& g : d->groups) {
        groups << g.character + QLatin1Char(':') + QString::number(g.volume);
        QCOMPARE(g.weight.has_value(), density.has_value());
    }
    QTEST(groups, "groups");
    QTEST(d->volumeText, "volume");
    QTEST(d->weightText, "weight");
}

// The drawing's labels and the totals table's "Total" line show one rounding of the exact total,
// for stations where rounding the density, or each section, before adding once moved the last
// digit.
void tst_ProfileDrawing::labelsShowTheTotalLine_data() {
    QTest::addColumn<QList<ShapeRow>>("rows");
    QTest::addColumn<double>("density");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("weight");
    auto cylinder = [](qint64 section, const char* part, double volume) {
        return row(section, part, "C", 10, null, 10, null, volume);
    };
    // 851013.8051 x 7.85e-6 = 6.68045837...
    QTest::newRow("one section, steel in kg/mm3")
        << QList<ShapeRow>{cylinder(1, "A", 851013.8051)} << 7.85e-6 << "851013.8"
        << "6.680458";
    // (540.724 + 126.617 + 139.139) x 0.00785 = 6.330868
    QTest::newRow("three sections")
        << QList<ShapeRow>{cylinder(1, "A", 540.724), cylinder(2, "A", 126.617),
                           cylinder(3, "A", 139.139)}
        << 0.00785 << "806.48"
        << "6.330868";
    // 3 x 10 / 3 = 10, where three shown thirds add to 9.999999.
    QTest::newRow("thirds in three sections")
        << QList<ShapeRow>{cylinder(1, "A", 10), cylinder(2, "A", 10), cylinder(3, "A", 10)}
        << 1.0 / 3 << "30"
        << "10";
    QTest::newRow("a cavity and a section number of two digits")
        << QList<ShapeRow>{cylinder(1, "A", 100.5), cylinder(1, "B-", -20.25),
                           cylinder(12, "A", 7.125)}
        << 7.8 << "87.375"
        << "681.525";
}

void tst_ProfileDrawing::labelsShowTheTotalLine() {
    QFETCH(QList<ShapeRow>, rows);
    QFETCH(double, density);
    QFETCH(QString, volume);
    QFETCH(QString, weight);
    const auto d = Draw_Prod({rows, density});
    QVERIFY(d);
    QList<TotalsInputRow> totalsRows;
    for (const ShapeRow& r : rows)
        totalsRows.append({double(*r.section_no), r.volume});
    const TotalsResult t = Update_Total(totalsRows, density, 10.0f);
    QVERIFY(t.totals);
    QCOMPARE(t.totals->volume, volume);
    QCOMPARE(t.totals->weight, weight);
    QCOMPARE(d->volumeText, volume);
    QCOMPARE(d->weightText, weight);
}

void tst_ProfileDrawing::aStationWithoutRowsLeavesEverything() {
    QVERIFY(!Draw_Prod({{}, 1.0}));
}

void tst_ProfileDrawing::whatCannotBeDrawn_data() {
    QTest::addColumn<QList<ShapeRow>>("rows");
    QTest::addColumn<int>("outlines");
    QTest::addColumn<QString>("problem");

    QTest::newRow("cavities only: frame and axis")
        << QList<ShapeRow>{row(1, "A+", "C", 10, null, 10, null, -785)} << 0
        << "This station has cavities only";
    QTest::newRow("no rows with a volume: frame and axis, nothing to tell")
        << QList<ShapeRow>{row(1, "A", "C", 10, null, null, null, null)} << 0 << "";
    QTest::newRow("a solid part without height is left out")
        << QList<ShapeRow>{row(1, "A", "C", 10, null, null, null, 100),
                           row(2, "A", "C", 10, null, 10, null, 785)}
        << 1 << "Section 1, part A (shape C): a solid part without a height is not drawn.";
    QTest::newRow("no diameter: scaled to the height")
        << QList<ShapeRow>{row(1, "A", "C", null, null, 10, null, 100)} << 1
        << "No solid part of this station has a diameter";
    QTest::newRow("no height: scaled to the width")
        << QList<ShapeRow>{row(1, "A", "C", 10, null, 0, null, 100)} << 1
        << "No solid part of this station has a height";
    QTest::newRow("neither diameter nor height")
        << QList<ShapeRow>{row(1, "A", "C", 0, null, 0, null, 100)} << 0
        << "cannot be drawn to scale";
    QTest::newRow("dimensions that do not fit: drawn in part")
        << QList<ShapeRow>{row(1, "A", "G", 10, 6, 10, null, 700),
                           row(2, "A", "C", 10, null, 10, null, 785)}
        << 2 << "Section 1, part A (shape G): the dimensions do not fit the shape";
    QTest::newRow("a part without a section number")
        << QList<ShapeRow>{row(null, "A", "C", 10, null, 10, null, 785),
                           row(1, "A", "C", 10, null, 10, null, 785)}
        << 1 << "A part without a section number is not drawn.";
    QTest::newRow("a part without a Part mark")
        << QList<ShapeRow>{row(1, nullptr, "C", 10, null, 10, null, 785),
                           row(1, "A", "C", 10, null, 10, null, 785)}
        << 1 << "Section 1: a part without a Part mark is not drawn.";
}

void tst_ProfileDrawing::whatCannotBeDrawn() {
    QFETCH(QList<ShapeRow>, rows);
    QFETCH(int, outlines);
    QFETCH(QString, problem);
    const auto d = Draw_Prod({rows, 1.0});
    QVERIFY(d);
    QVERIFY(allFinite(*d));
    QCOMPARE(d->primitives.size(), 2 + outlines);
    if (problem.isEmpty())
        QCOMPARE(d->problem, QString());
    else
        QVERIFY2(d->problem.contains(problem), qPrintable(d->problem));
    // The same station gives the same message, so that it can be told only once.
    QCOMPARE(Draw_Prod({rows, 1.0})->problem, d->problem);
}

void tst_ProfileDrawing::paintsAtAnyResolution() {
    const auto d = Draw_Prod({{row(1, "A", "C", 20, null, 30, null, 9428.57)}, 1.0});
    QVERIFY(d);
    for (int zoom : {1, 2}) {
        const double perTwip = zoom / 15.0;
        const QImage image =
            renderProfile(&*d, QSize(343, 516) * zoom, perTwip, Qt::white, Qt::black);
        auto ink = [&](double xTwips, double yTwips) {
            return image.pixelColor(int(xTwips * perTwip), int(yTwips * perTwip)) == Qt::black;
        };
        // The cylinder's left and right edges, nothing inside it.
        QVERIFY(ink(300, 3000));
        QVERIFY(ink(4845, 3000));
        QVERIFY(!ink(1200, 3000));
        // The frame's top-left corner.
        QVERIFY(ink(0, 3000));
        // The dash-dot axis: ink and gaps along it.
        int inked = 0;
        const int axisX = int(std::floor(2572.5 * perTwip));
        for (int y = int(300 * perTwip); y < int(7000 * perTwip); ++y)
            inked += image.pixelColor(axisX, y) == Qt::black ||
                     image.pixelColor(axisX + 1, y) == Qt::black;
        QVERIFY(inked > 100 * zoom);
        QVERIFY(inked < int((7000 - 300) * perTwip) - 20);
    }
    // Without a drawing only the background.
    const QImage blank = renderProfile(nullptr, QSize(50, 50), 1 / 15.0, Qt::white, Qt::black);
    QCOMPARE(blank.pixelColor(25, 25), QColor(Qt::white));
}

void tst_ProfileDrawing::arcsRunCounterClockwiseFromTheRight() {
    ProfileDrawing d;
    Primitive arc;
    arc.kind = Primitive::Kind::Arc;
    arc.centre = QPointF(1500, 1500);
    arc.radius = 750;
    arc.startAngle = 0;
    arc.endAngle = 22.0 / 7 / 2; // a quarter turn: up and to the right
    d.primitives << arc;
    const QImage image = renderProfile(&d, QSize(200, 200), 1 / 15.0, Qt::white, Qt::black);
    // Centre (100, 100), radius 50 pixels: the arc passes 45 degrees above the right.
    auto inkNear = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (image.pixelColor(x + dx, y + dy) == Qt::black)
                    return true;
        return false;
    };
    QVERIFY(inkNear(135, 65));
    QVERIFY(!inkNear(135, 135));
    QVERIFY(!inkNear(65, 65));
}

QTEST_MAIN(tst_ProfileDrawing)
#include "tst_ProfileDrawing.moc"
