// The side-view outlines of the sixteen shapes.
#include "VolumeTestSupport.h"
#include "volume/core/ShapeOutline.h"

#include <QtTest>
#include <cmath>

using namespace volume;

namespace {

QString f2(double v) {
    return QString::number(v, 'f', 2);
}

QString describe(const Primitive& p) {
    switch (p.kind) {
    case Primitive::Kind::Box:
        return QStringLiteral("box %1 %2 %3 %4")
            .arg(f2(p.box.x()), f2(p.box.y()), f2(p.box.width()), f2(p.box.height()));
    case Primitive::Kind::Line:
        return QStringLiteral("line %1 %2 %3 %4")
            .arg(f2(p.line.x1()), f2(p.line.y1()), f2(p.line.x2()), f2(p.line.y2()));
    case Primitive::Kind::Arc:
        return QStringLiteral("arc %1 %2 r%3 %4..%5")
            .arg(f2(p.centre.x()), f2(p.centre.y()), f2(p.radius),
                 QString::number(p.startAngle, 'f', 4), QString::number(p.endAngle, 'f', 4));
    }
    return {};
}

QStringList describe(const QList<Primitive>& list) {
    QStringList out;
    for (const Primitive& p : list)
        out << describe(p);
    return out;
}

Working dims(const QString& code, double d1, double d2, double h, double r) {
    return vt::wk(qPrintable(code), d1, d2, h, r);
}

// A point of an arc's circle at angle a (radians, counter-clockwise, y downward on screen).
QPointF onArc(const Primitive& p, double a) {
    return p.centre + QPointF(p.radius * std::cos(a), -p.radius * std::sin(a));
}

} // namespace

class tst_ShapeOutline : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void elements_data();
    void elements();
    void arcsMeetTheTopAndBottomLines_data();
    void arcsMeetTheTopAndBottomLines();
    void theDomeKeepsItsNudgedValues();
    void dimensionsThatDoNotFit_data();
    void dimensionsThatDoNotFit();
    void sweep_data();
    void sweep();
};

void tst_ShapeOutline::elements_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<double>>("d");  // D1, D2, h, R
    QTest::addColumn<QList<double>>("at"); // s, xc, y
    QTest::addColumn<QStringList>("expected");

    const QList<double> at{100, 1000, 200};
    QTest::newRow("C 20 x 30 in the laid-out picture")
        << "C" << QList<double>{20, 0, 30, 0} << QList<double>{227.25, 2572.5, 200}
        << QStringList{"box 300.00 200.00 4545.00 6817.50"};
    QTest::newRow("B: four centred boxes")
        << "B" << QList<double>{10, 0, 20, 0} << at
        << QStringList{"box 500.00 200.00 1000.00 2000.00", "box 423.00 200.00 1154.00 2000.00",
                       "box 634.00 200.00 732.00 2000.00", "box 711.50 200.00 577.00 2000.00"};
    QTest::newRow("H: across corners with tan 30 from pi = 22/7, then half D1")
        << "H" << QList<double>{10, 0, 20, 0} << at
        << QStringList{"box 461.18 200.00 1077.63 2000.00", "box 750.00 200.00 500.00 2000.00"};
    QTest::newRow("E: D2 then D1")
        << "E" << QList<double>{4, 10, 20, 0} << at
        << QStringList{"box 500.00 200.00 1000.00 2000.00", "box 800.00 200.00 400.00 2000.00"};
    QTest::newRow("G: the flat's chord")
        << "G" << QList<double>{10, 3, 20, 0} << at
        << QStringList{"box 500.00 200.00 1000.00 2000.00", "box 600.00 200.00 800.00 2000.00"};
    QTest::newRow("L: the flats' width")
        << "L" << QList<double>{8, 10, 20, 0} << at
        << QStringList{"box 500.00 200.00 1000.00 2000.00", "box 700.00 200.00 600.00 2000.00"};
    QTest::newRow("R: D2 wide") << "R" << QList<double>{4, 6, 20, 0} << at
                                << QStringList{"box 700.00 200.00 600.00 2000.00"};
    QTest::newRow("S: D1 wide") << "S" << QList<double>{4, 6, 20, 0} << at
                                << QStringList{"box 800.00 200.00 400.00 2000.00"};
    QTest::newRow("N: a closed trapezoid")
        << "N" << QList<double>{10, 20, 10, 0} << at
        << QStringList{"line 500.00 200.00 1500.00 200.00", "line 1500.00 200.00 2000.00 1200.00",
                       "line 2000.00 1200.00 0.00 1200.00", "line 0.00 1200.00 500.00 200.00"};
    QTest::newRow("O: frustum sides and the flat")
        << "O" << QList<double>{10, 20, 10, 3} << at
        << QStringList{"line 500.00 200.00 1500.00 200.00",   "line 0.00 1200.00 2000.00 1200.00",
                       "line 1500.00 200.00 2000.00 1200.00", "line 500.00 200.00 0.00 1200.00",
                       "line 1400.00 200.00 1953.94 1200.00", "line 600.00 200.00 46.06 1200.00"};
    QTest::newRow("a code outside the sixteen")
        << "A" << QList<double>{10, 0, 20, 0} << at << QStringList{};
    QTest::newRow("a code in small letters")
        << "c" << QList<double>{10, 0, 20, 0} << at << QStringList{};
    QTest::newRow("no code") << "" << QList<double>{10, 0, 20, 0} << at << QStringList{};
}

void tst_ShapeOutline::elements() {
    QFETCH(QString, code);
    QFETCH(QList<double>, d);
    QFETCH(QList<double>, at);
    Working in = dims(code, d[0], d[1], d[2], d[3]);
    QList<Primitive> out;
    QVERIFY(!Draw_Shape(in, {at[0], at[1], at[2], DashStyle::Dashed}, out));
    QTEST(describe(out), "expected");
    for (const Primitive& p : out)
        QCOMPARE(p.dash, DashStyle::Dashed);
}

// Dimensions that fit their shape: each arc starts and ends on a corner of the top or bottom
// line, runs between the two lines, and together the arcs reach all four corners.
void tst_ShapeOutline::arcsMeetTheTopAndBottomLines_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<double>>("d"); // D1, D2, h, R
    QTest::newRow("D, narrow top") << "D" << QList<double>{12, 16, 2, 10};
    QTest::newRow("D, narrow bottom") << "D" << QList<double>{16, 12, 2, 10};
    QTest::newRow("T, barrel") << "T" << QList<double>{12, 16, 14, 10};
    QTest::newRow("W, narrow top") << "W" << QList<double>{18, 20, 3, 5};
    QTest::newRow("W, narrow bottom") << "W" << QList<double>{20, 18, 3, 5};
    QTest::newRow("X, narrow top") << "X" << QList<double>{10, 18, 2, 5};
    QTest::newRow("X, narrow bottom") << "X" << QList<double>{18, 10, 2, 5};
    QTest::newRow("Y, narrow top") << "Y" << QList<double>{10, 18, 2, 5};
    QTest::newRow("Y, narrow bottom") << "Y" << QList<double>{18, 10, 2, 5};
    QTest::newRow("Z, narrow top") << "Z" << QList<double>{10, 12, 3, 5};
    QTest::newRow("Z, narrow bottom") << "Z" << QList<double>{12, 10, 3, 5};
    // Nearly straight sides: the arc's radius is vast against the part.
    QTest::newRow("W, 3 to 3.00015 over 150") << "W" << QList<double>{3, 3.00015, 150, 1.5e8};
    QTest::newRow("W, 3.00015 to 3 over 150") << "W" << QList<double>{3.00015, 3, 150, 1.5e8};
    QTest::newRow("Z, 3 to 3.00015 over 150") << "Z" << QList<double>{3, 3.00015, 150, 1.5e8};
    QTest::newRow("Z, 20.0015 to 20 over 150") << "Z" << QList<double>{20.0015, 20, 150, 1.5e7};
}

void tst_ShapeOutline::arcsMeetTheTopAndBottomLines() {
    QFETCH(QString, code);
    QFETCH(QList<double>, d);
    const double s = 100, xc = 1000, y = 200;
    Working in = dims(code, d[0], d[1], d[2], d[3]);
    QList<Primitive> out;
    QVERIFY(!Draw_Shape(in, {s, xc, y, DashStyle::Solid}, out));
    const double yb = y + in.height * s;
    const QList<QPointF> corners{{xc - d[0] / 2 * s, y},
                                 {xc + d[0] / 2 * s, y},
                                 {xc - d[1] / 2 * s, yb},
                                 {xc + d[1] / 2 * s, yb}};
    // pi = 22/7 in the angles moves an arc's ends by about a thousandth of its radius.
    const double tolerance = 3;
    auto corner = [&](QPointF p) {
        for (int i = 0; i < corners.size(); ++i)
            if (QLineF(p, corners[i]).length() < tolerance)
                return i;
        return -1;
    };

    QCOMPARE(out.size(), 4);
    auto line = [](QPointF a, QPointF b) {
        Primitive p;
        p.line = QLineF(a, b);
        return describe(p);
    };
    QCOMPARE(describe(out[0]), line(corners[0], corners[1]));
    QCOMPARE(describe(out[1]), line(corners[2], corners[3]));
    QSet<int> reached;
    for (const Primitive& arc : out.mid(2)) {
        // A side too straight to draw as an arc is drawn as its chord.
        const bool chord = arc.kind == Primitive::Kind::Line;
        const int from = corner(chord ? arc.line.p1() : onArc(arc, arc.startAngle));
        const int to = corner(chord ? arc.line.p2() : onArc(arc, arc.startAngle + arc.sweep()));
        QVERIFY2(from >= 0 && to >= 0 && from != to, qPrintable(describe(arc)));
        reached << from << to;
        if (chord)
            continue;
        const QPointF middle = onArc(arc, arc.startAngle + arc.sweep() / 2);
        QVERIFY2(middle.y() > y - tolerance && middle.y() < yb + tolerance,
                 qPrintable(describe(arc)));
    }
    QCOMPARE(reached.size(), 4);
}

void tst_ShapeOutline::theDomeKeepsItsNudgedValues() {
    Working in = dims(QStringLiteral("D"), 12, 16, 2, 10);
    QList<Primitive> out;
    QVERIFY(!Draw_Shape(in, {100, 1000, 200, DashStyle::Solid}, out));
    QCOMPARE(in.radius, 10.0001);
    QCOMPARE(in.height, 2.0001);
    QCOMPARE(out.size(), 4);
    // The bottom line and the arcs' centre follow the nudged height and radius.
    QCOMPARE(out[1].line.y1(), 400.010009765625);
    QCOMPARE(out[2].centre, QPointF(1000, 1000.0266723632812));
    QCOMPARE(out[2].radius, double(1000.01f));
}

void tst_ShapeOutline::dimensionsThatDoNotFit_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<double>>("d"); // D1, D2, h, R
    QTest::addColumn<int>("kept");        // elements drawn before the one that cannot be
    QTest::addColumn<int>("error");

    QTest::newRow("G, flat beyond D1/2") << "G" << QList<double>{10, 6, 20, 0} << 1 << 5;
    QTest::newRow("O, flat beyond D1/2") << "O" << QList<double>{10, 20, 10, 6} << 4 << 5;
    QTest::newRow("D, R below D2/2") << "D" << QList<double>{12, 16, 2, 7} << 2 << 5;
    QTest::newRow("D, R below D1/2") << "D" << QList<double>{16, 12, 2, 7} << 2 << 5;
    QTest::newRow("D, cap higher than R") << "D" << QList<double>{12, 16, 9, 10} << 2 << 5;
    QTest::newRow("T, R below D1/2") << "T" << QList<double>{12, 16, 14, 5} << 2 << 5;
    QTest::newRow("L, D2 of 0") << "L" << QList<double>{8, 0, 20, 0} << 0 << 11;
    QTest::newRow("L, D1 above D2") << "L" << QList<double>{12, 10, 20, 0} << 0 << 5;
    QTest::newRow("W, R of 0") << "W" << QList<double>{18, 20, 3, 0} << 2 << 11;
    QTest::newRow("X, R and h of 0") << "X" << QList<double>{10, 18, 0, 0} << 2 << 6;
    QTest::newRow("Z, h above R") << "Z" << QList<double>{10, 12, 6, 5} << 2 << 5;
    QTest::newRow("C, beyond single precision") << "C" << QList<double>{1e39, 0, 20, 0} << 0 << 6;
}

void tst_ShapeOutline::dimensionsThatDoNotFit() {
    QFETCH(QString, code);
    QFETCH(QList<double>, d);
    QFETCH(int, kept);
    Working in = dims(code, d[0], d[1], d[2], d[3]);
    QList<Primitive> out{Primitive{}}; // what was there before stays
    const auto error = Draw_Shape(in, {100, 1000, 200, DashStyle::Solid}, out);
    QVERIFY(error);
    QTEST(error->number(), "error");
    QCOMPARE(out.size(), 1 + kept);
    for (const Primitive& p : out)
        QVERIFY2(vt::finite(p), qPrintable(describe(p)));
}

void tst_ShapeOutline::sweep_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("sweep");
    QTest::newRow("counter-clockwise") << 0.5 << 1.0 << 0.5;
    QTest::newRow("through 0") << 6.0 << 0.5 << 0.7831853071795862;
    QTest::newRow("start beyond a full turn, end at 0") << 44.0 / 7 << 0.0 << 0.0;
    QTest::newRow("both beyond a full turn") << 6.284 << 6.285 << 0.001;
}

void tst_ShapeOutline::sweep() {
    QFETCH(double, start);
    QFETCH(double, end);
    Primitive arc;
    arc.kind = Primitive::Kind::Arc;
    arc.startAngle = start;
    arc.endAngle = end;
    QFETCH(double, sweep);
    QVERIFY(std::fabs(arc.sweep() - sweep) < 1e-9);
}

QTEST_MAIN(tst_ShapeOutline)
#include "tst_ShapeOutline.moc"
