#include "VolumeTestSupport.h"
#include "volume/core/ShapeCatalogue.h"

#include <QtTest>

using namespace volume;
using namespace vt;
using Kind = CalcResult::Kind;
using msg::Icon;

class TestCalcDimen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedDimensions_data();
    void workedDimensions();
    void inverseOfVolume_data();
    void inverseOfVolume();
    void nothingToDo_data();
    void nothingToDo();
    void unsolvableShapes_data();
    void unsolvableShapes();
    void failedChecks_data();
    void failedChecks();
    void errors_data();
    void errors();
    void noNonFiniteOrNegativeDimension_data();
    void noNonFiniteOrNegativeDimension();
};

// Expected values worked by hand with pi = 22/7 and |V| rounded to single precision.
void TestCalcDimen::workedDimensions_data() {
    QTest::addColumn<Working>("in");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<double>("tol");
    using F = Field;
    const double tight = 1e-9;
    const double single = 1e-6;

    QTest::newRow("B 10, volume 1858")
        << wk("B", 10, 0, 0, 0, 0, 1858) << Writes{put(F::Height, 20)} << tight;
    QTest::newRow("B cavity -1858")
        << wk("B", 10, 0, 0, 0, 0, -1858) << Writes{put(F::Height, 20)} << tight;
    QTest::newRow("S 3, volume 18")
        << wk("S", 3, 0, 0, 0, 0, 18) << Writes{put(F::Height, 2)} << tight;
    QTest::newRow("R 2 3, volume 24")
        << wk("R", 2, 3, 0, 0, 0, 24) << Writes{put(F::Height, 4)} << tight;
    QTest::newRow("L 10 20, volume of height 10")
        << wk("L", 10, 20, 0, 0, 0, 1913.2229549810363) << Writes{put(F::Height, 10)} << single;
    QTest::newRow("N 10 20 writes height and angle")
        << wk("N", 10, 20, 0, 0, 0, 1833.3333333333335)
        << Writes{put(F::Height, 10.000000221946022), put(F::Angle, 53.10872510499423)} << tight;
    QTest::newRow("N replaces a typed height and angle")
        << wk("N", 10, 20, 3, 0, 30, 1833.3333333333335)
        << Writes{put(F::Height, 10.000000221946022), put(F::Angle, 53.10872510499423)} << tight;
    QTest::newRow("D 16 20, exponent 0.3333 gives 5.99268")
        << wk("D", 16, 20, 0, 0, 0, 1658.7648)
        << Writes{put(F::Height, 5.992681029467175), put(F::Radius, 10.00000268163826)} << tight;
    QTest::newRow("D replaces a typed height")
        << wk("D", 16, 20, 4, 0, 0, 1658.7648)
        << Writes{put(F::Height, 5.992681029467175), put(F::Radius, 10.00000268163826)} << tight;
    QTest::newRow("O 16 20 R 4 writes height and angle")
        << wk("O", 16, 20, 0, 4, 0, 1975.6819892376163)
        << Writes{put(F::Height, 10.000000089074666), put(F::Angle, 22.610763932045646)} << tight;
}

void TestCalcDimen::workedDimensions() {
    QFETCH(Working, in);
    QFETCH(Writes, writes);
    QFETCH(double, tol);
    const CalcResult r = Calc_Dimen(in);
    QCOMPARE(r.kind, Kind::Done);
    QVERIFY(r.inCascade());
    QVERIFY(!r.message);
    const QString mismatch = writesMismatch(r.writes, writes, tol);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The height found from the volume Calc_Volume computed is the height it started from, within
// the single-precision rounding of |V| (D's 0.3333 power is far looser).
void TestCalcDimen::inverseOfVolume_data() {
    QTest::addColumn<Working>("solid");
    QTest::addColumn<double>("tol");
    QTest::newRow("B") << wk("B", 7, 0, 3.5) << 1e-6;
    QTest::newRow("C") << wk("C", 10, 0, 10) << 1e-6;
    QTest::newRow("H") << wk("H", 10, 0, 10) << 1e-6;
    QTest::newRow("R") << wk("R", 3, 4.5, 2.2) << 1e-6;
    QTest::newRow("S") << wk("S", 12, 0, 0.75) << 1e-6;
    QTest::newRow("E") << wk("E", 10, 20, 5) << 1e-6;
    QTest::newRow("G") << wk("G", 20, 6, 10) << 1e-6;
    QTest::newRow("L") << wk("L", 14, 15, 3) << 1e-6;
    QTest::newRow("N") << wk("N", 8, 12.5, 7) << 1e-6;
    QTest::newRow("O") << wk("O", 16, 20, 10, 4) << 1e-6;
    QTest::newRow("D") << wk("D", 16, 20, 0, 10) << 2e-3;
}

void TestCalcDimen::inverseOfVolume() {
    QFETCH(Working, solid);
    QFETCH(double, tol);
    const CalcResult forward = Calc_Volume(solid, QStringLiteral("1"));
    QCOMPARE(forward.kind, Kind::Done);
    Working typed = solid;
    typed.height = 0;
    typed.volume = forward.working.volume;
    const CalcResult back = Calc_Dimen(typed);
    QCOMPARE(back.kind, Kind::Done);
    QVERIFY(!back.writes.isEmpty());
    QCOMPARE(back.writes.front().field, Field::Height);
    QVERIFY2(near(*back.writes.front().value, forward.working.height, tol),
             qPrintable(describe(back.writes)));
}

void TestCalcDimen::nothingToDo_data() {
    QTest::addColumn<Working>("in");
    QTest::addColumn<bool>("inCascade");
    // A volume of 0 ends at once, for any shape, and the sheet still follows up.
    QTest::newRow("volume 0 on B") << wk("B", 10, 0, 0, 0, 0, 0) << true;
    QTest::newRow("volume 0 on T") << wk("T", 16, 20, 0, 10, 0, 0) << true;
    // The shape's condition does not hold: nothing happens, and the typed volume stays.
    QTest::newRow("S with a typed height") << wk("S", 10, 0, 4, 0, 0, 1000) << false;
    QTest::newRow("B with a typed height") << wk("B", 10, 0, 4, 0, 0, 1000) << false;
    QTest::newRow("C without D1") << wk("C", 0, 0, 0, 0, 0, 1000) << false;
    QTest::newRow("R without D2") << wk("R", 3, 0, 0, 0, 0, 1000) << false;
    QTest::newRow("E with a typed height") << wk("E", 10, 20, 3, 0, 0, 1000) << false;
    QTest::newRow("G without D2") << wk("G", 20, 0, 0, 0, 0, 1000) << false;
    QTest::newRow("L without D1") << wk("L", 0, 20, 0, 0, 0, 1000) << false;
    QTest::newRow("D without D2") << wk("D", 16, 0, 0, 0, 0, 1000) << false;
    QTest::newRow("N without D1 (no full cone)") << wk("N", 0, 20, 0, 0, 0, 1000) << false;
    QTest::newRow("O without radius") << wk("O", 16, 20, 0, 0, 0, 1000) << false;
}

void TestCalcDimen::nothingToDo() {
    QFETCH(Working, in);
    QFETCH(bool, inCascade);
    const CalcResult r = Calc_Dimen(in);
    QCOMPARE(r.kind, inCascade ? Kind::Done : Kind::Skipped);
    QCOMPARE(r.inCascade(), inCascade);
    QVERIFY(!r.message);
    QVERIFY2(r.writes.isEmpty(), qPrintable(describe(r.writes)));
}

void TestCalcDimen::unsolvableShapes_data() {
    QTest::addColumn<QString>("code");
    for (const char* c : {"T", "W", "X", "Y", "Z", "Q", "n"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestCalcDimen::unsolvableShapes() {
    QFETCH(QString, code);
    Working in = wk("", 10, 20, 0, 8, 0, 1234);
    in.code = code;
    const CalcResult r = Calc_Dimen(in);
    QCOMPARE(r.kind, Kind::Unsolvable);
    QVERIFY(r.inCascade());
    QVERIFY(r.message);
    QCOMPARE(r.message->text, QStringLiteral("Can't calculate missing dimension for this shape"));
    QCOMPARE(r.message->title, QString());
    QCOMPARE(r.message->icon, Icon::None);
    QVERIFY2(r.writes.isEmpty(), qPrintable(describe(r.writes)));
}

void TestCalcDimen::failedChecks_data() {
    QTest::addColumn<Working>("in");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<msg::Icon>("icon");
    const QString app;
    QTest::newRow("E D2 < D1, titled Error")
        << wk("E", 20, 10, 0, 0, 0, 1000) << "D2 > D1 is required"
        << "Error" << Icon::Critical;
    QTest::newRow("E D2 = D1") << wk("E", 10, 10, 0, 0, 0, 1000) << "D2 > D1 is required"
                               << "Error" << Icon::Critical;
    QTest::newRow("G D2 >= D1/2, no blanks round the slash")
        << wk("G", 20, 10, 0, 0, 0, 1000) << "D2 < D1/2 is required" << app << Icon::Critical;
    QTest::newRow("L D2 <= D1") << wk("L", 20, 10, 0, 0, 0, 1000) << "D2 > D1 is required" << app
                                << Icon::Critical;
    QTest::newRow("D volume too large for the zone")
        << wk("D", 16, 20, 0, 0, 0, 5000) << "Incorrect input values" << app << Icon::None;
    QTest::newRow("D small volume would give a negative height")
        << wk("D", 16, 20, 0, 0, 0, 1) << "Incorrect input values" << app << Icon::None;
    QTest::newRow("N D1 = D2 would divide by zero")
        << wk("N", 10, 10, 0, 0, 0, 1000) << "D1 & D2 cannot be equal"
        << "Incorrect Value" << Icon::Critical;
    QTest::newRow("O R >= D1/2 would take a negative root")
        << wk("O", 16, 20, 0, 8, 0, 1000) << "R < Min(D1/2,D2/2) is required" << app
        << Icon::Critical;
    QTest::newRow("O R below the larger half-diameter, not below the smaller")
        << wk("O", 10, 20, 0, 7, 0, 1000) << "R < Min(D1/2,D2/2) is required" << app
        << Icon::Critical;
    QTest::newRow("O R >= D2/2") << wk("O", 20, 16, 0, 9, 0, 1000)
                                 << "R < Min(D1/2,D2/2) is required" << app << Icon::Critical;
    QTest::newRow("R negative D1 would give a negative height")
        << wk("R", -2, 3, 0, 0, 0, 24) << "Incorrect input values" << app << Icon::None;
    QTest::newRow("G negative D1 would take a negative root")
        << wk("G", -20, -15, 0, 0, 0, 1000) << "D2 < D1/2 is required" << app << Icon::Critical;
}

void TestCalcDimen::failedChecks() {
    QFETCH(Working, in);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(msg::Icon, icon);
    const CalcResult r = Calc_Dimen(in);
    QCOMPARE(r.kind, Kind::CheckFailed);
    QVERIFY(!r.inCascade());
    QVERIFY(r.message);
    QCOMPARE(r.message->text, text);
    QCOMPARE(r.message->title, title);
    QCOMPARE(r.message->icon, icon);
    // Only the typed volume is cleared; the other fields stay.
    QVERIFY2(r.writes == Writes{null(Field::Volume)}, qPrintable(describe(r.writes)));
}

void TestCalcDimen::errors_data() {
    QTest::addColumn<Working>("in");
    QTest::newRow("volume beyond single precision") << wk("B", 10, 0, 0, 0, 0, 1e39);
    QTest::newRow("height overflows") << wk("S", 1e-160, 0, 0, 0, 0, 1e30);
}

void TestCalcDimen::errors() {
    QFETCH(Working, in);
    const CalcResult r = Calc_Dimen(in);
    QCOMPARE(r.kind, Kind::Error);
    QVERIFY(r.error);
    QCOMPARE(r.error->number(), int(AppError::Overflow));
    QVERIFY2(r.writes.isEmpty(), qPrintable(describe(r.writes)));
    // The row was taken over before the error: the sheet's follow-up still runs.
    QVERIFY(r.inCascade());
}

void TestCalcDimen::noNonFiniteOrNegativeDimension_data() {
    QTest::addColumn<QString>("code");
    for (const char* c : {"B", "C", "H", "R", "S", "E", "G", "L", "D", "N", "O"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestCalcDimen::noNonFiniteOrNegativeDimension() {
    QFETCH(QString, code);
    const QList<double> diameters{-20, -8, 0, 1e-9, 5, 8, 10, 10.00000001, 16, 20, 1e6};
    const QList<double> radii{0, -3, 1e-9, 2, 4, 7.9, 8, 10};
    const QList<double> volumes{-1858, -5, 1e-3, 1, 100, 1658.7648, 1e7};
    int done = 0;
    for (double d1 : diameters)
        for (double d2 : diameters)
            for (double r : radii)
                for (double v : volumes) {
                    Working in = wk("", d1, d2, 0, r, 0, v);
                    in.code = code;
                    const CalcResult res = Calc_Dimen(in);
                    const QString where = QStringLiteral("%1 d1=%2 d2=%3 r=%4 v=%5: %6")
                                              .arg(code)
                                              .arg(d1)
                                              .arg(d2)
                                              .arg(r)
                                              .arg(v)
                                              .arg(describe(res.writes));
                    QVERIFY2(res.kind != Kind::Error, qPrintable(where));
                    for (const FieldWrite& w : res.writes) {
                        if (!w.value)
                            continue;
                        QVERIFY2(std::isfinite(*w.value), qPrintable(where));
                        // O's cone angle is 0 for equal diameters: a cylinder with a flat.
                        if (w.field == Field::Angle)
                            QVERIFY2(*w.value >= 0, qPrintable(where));
                        else
                            QVERIFY2(*w.value > 0, qPrintable(where));
                    }
                    if (res.kind == Kind::Done)
                        ++done;
                }
    QVERIFY(done > 0);
}

QTEST_APPLESS_MAIN(TestCalcDimen)
#include "tst_CalcDimen.moc"
