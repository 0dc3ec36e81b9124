// The cone preform of the mid upset: the worked examples, volume constancy and the rules.
#include "FormingTestSupport.h"
#include "forming/core/MidUpsetCalc.h"

#include <numbers>

using namespace forming;
using formingTest::kEmpty;

class MidUpsetCalcTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExamples_data() {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("h");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("A");
        QTest::addColumn<double>("B");
        QTest::addColumn<double>("d2");
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("rate");
        QTest::newRow("d 12.5, h 30")
            << "12.5"
            << "30" << 2.4 << 6.25 << 15.05301 << 12.75 << 15.91427 << 28.990;
        QTest::newRow("d 10, h 20")
            << "10"
            << "20" << 2.0 << 5.0 << 9.851524 << 10.2 << 12.270874 << 25.742;
        QTest::newRow("d 10, h 45")
            << "10"
            << "45" << 4.5 << 5.0 << 21.670518 << 10.2 << 14.755326 << 40.732;
    }
    void workedExamples() {
        QFETCH(QString, d);
        QFETCH(QString, h);
        QFETCH(double, ratio);
        QFETCH(double, A);
        QFETCH(double, B);
        QFETCH(double, d2);
        QFETCH(double, D);
        QFETCH(double, rate);
        const MidUpsetResult r = calculateMidUpset({d, h});
        COMPARE_RESULT(r.ratio, ratio);
        COMPARE_RESULT(r.straight, A);
        COMPARE_RESULT(r.taper, B);
        COMPARE_RESULT(r.angle, 12.0);
        COMPARE_RESULT(r.smallDiameter, d2);
        COMPARE_RESULT(r.largeDiameter, D);
        COMPARE_RESULT(r.rate, rate);
        QVERIFY(r.firstBrokenRule.isEmpty());
        QVERIFY(r.limitNote.isEmpty()); // 2.0 and 4.5 are inside the limits

        // The preform holds the blank's volume: straight part plus frustum.
        const double pi = std::numbers::pi;
        const double dv = d.toDouble(), hv = h.toDouble();
        const double volume =
            pi * *r.largeDiameter * *r.largeDiameter * *r.straight / 4 +
            pi * *r.taper *
                (*r.largeDiameter * *r.largeDiameter + *r.largeDiameter * *r.smallDiameter +
                 *r.smallDiameter * *r.smallDiameter) /
                12;
        QVERIFY2(std::abs(volume / (pi * dv * dv * hv / 4) - 1) < 1e-5,
                 qPrintable(QString::number(volume)));
    }

    // The preform has the same shape at every size: the results for a blank of any diameter
    // are those of the blank 1 across, scaled; ratio, rate and angle stay as they are. Typed
    // sizes are kept in single precision, so h / d is 3 to about 7 digits.
    void scaleFree_data() {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("h");
        QTest::addColumn<double>("scale");
        const QString tiny = QStringLiteral("0.") + QString(29, QLatin1Char('0'));
        const QString huge = QString(30, QLatin1Char('0'));
        QTest::newRow("d 1e-30") << tiny + "1" << tiny + "3" << 1e-30;
        QTest::newRow("d 1e-9") << "0.000000001"
                                << "0.000000003" << 1e-9;
        QTest::newRow("d 0.001") << "0.001"
                                 << "0.003" << 1e-3;
        QTest::newRow("d 1e30") << "1" + huge << "3" + huge << 1e30;
    }
    void scaleFree() {
        QFETCH(QString, d);
        QFETCH(QString, h);
        QFETCH(double, scale);
        const MidUpsetResult unit = calculateMidUpset({QStringLiteral("1"), QStringLiteral("3")});
        const MidUpsetResult r = calculateMidUpset({d, h});
        QVERIFY(r.taper && r.rate && r.ratio && r.largeDiameter && r.straight && r.smallDiameter);
        // The shortening of h/d 3: 33.08 %, not the 33.33 % of a taper of h/2.
        QVERIFY2(std::abs(*r.rate - 33.08) < 0.005, qPrintable(QString::number(*r.rate)));
        const auto close = [](double a, double b) { return std::abs(a / b - 1) < 1e-6; };
        QVERIFY2(close(*r.rate, *unit.rate), qPrintable(QString::number(*r.rate, 'g', 17)));
        QVERIFY(close(*r.ratio, *unit.ratio));
        QVERIFY2(close(*r.taper / scale, *unit.taper),
                 qPrintable(QString::number(*r.taper / scale, 'g', 17)));
        QVERIFY(close(*r.largeDiameter / scale, *unit.largeDiameter));
        QVERIFY(close(*r.straight / scale, *unit.straight));
        QVERIFY(close(*r.smallDiameter / scale, *unit.smallDiameter));
    }

    void guards_data() {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("h");
        QTest::addColumn<bool>("dOnly");    // A and d2 filled
        QTest::addColumn<bool>("allOther"); // ratio, rate, B, angle, D filled
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("note");
        QTest::newRow("all empty") << ""
                                   << "" << false << false << "d > 0 is required"
                                   << "";
        QTest::newRow("h empty: A and the small diameter")
            << "10"
            << "" << true << false << "h > 0 is required"
            << "";
        QTest::newRow("d empty") << ""
                                 << "30" << false << false << "d > 0 is required"
                                 << "";
        QTest::newRow("d a lone point") << "."
                                        << "30" << false << false << "d > 0 is required"
                                        << "";
        QTest::newRow("h 0") << "10"
                             << "0" << true << false << "h > 0 is required"
                             << "";
        QTest::newRow("no taper left at h/d 0.5201")
            << "10"
            << "5.201" << true << false << "h > 1.0404\u00b7A is required"
            << "";
        QTest::newRow("a short taper just above it") << "10"
                                                     << "5.21" << true << true << ""
                                                     << "2.0 <= h / d <= 4.5 is required";
        QTest::newRow("h/d 1.5 below the limits") << "10"
                                                  << "15" << true << true << ""
                                                  << "2.0 <= h / d <= 4.5 is required";
        QTest::newRow("h/d 4.6 above the limits") << "10"
                                                  << "46" << true << true << ""
                                                  << "2.0 <= h / d <= 4.5 is required";
    }
    void guards() {
        QFETCH(QString, d);
        QFETCH(QString, h);
        QFETCH(bool, dOnly);
        QFETCH(bool, allOther);
        QFETCH(QString, message);
        QFETCH(QString, note);
        const MidUpsetResult r = calculateMidUpset({d, h});
        QCOMPARE(r.straight.has_value(), dOnly);
        QCOMPARE(r.smallDiameter.has_value(), dOnly);
        for (const auto& v : {r.ratio, r.rate, r.taper, r.angle, r.largeDiameter}) {
            QCOMPARE(v.has_value(), allOther);
            QVERIFY(!v || std::isfinite(*v));
        }
        QCOMPARE(r.firstBrokenRule, message);
        QCOMPARE(r.limitNote, note);
        if (allOther)
            QVERIFY(*r.taper > 0 && *r.taper < h.toDouble());
    }
};

QTEST_APPLESS_MAIN(MidUpsetCalcTest)
#include "tst_MidUpsetCalc.moc"
