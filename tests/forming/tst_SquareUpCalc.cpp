// The square-up formulas: the worked examples and which results each rule blocks.
#include "FormingTestSupport.h"
#include "forming/core/SquareUpCalc.h"

using namespace forming;
using formingTest::kEmpty;

class SquareUpCalcTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExamples_data() {
        QTest::addColumn<QString>("d");
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("D");
        QTest::addColumn<int>("die");
        QTest::addColumn<QString>("C");
        QTest::addColumn<double>("pressure");
        QTest::addColumn<double>("load");
        QTest::addColumn<double>("travel");
        QTest::addColumn<double>("energy");
        QTest::newRow("round 10 in round 10.4, C 2")
            << "10" << 0 << "10.4" << 0 << "2" << 895.561 << 7.7577 << 1.13166 << 68.967;
        QTest::newRow("hex 10 in round 11.6, C 3")
            << "10" << 1 << "11.6" << 0 << "3" << 1618.449 << 17.4415 << 2.70819 << 348.857;
    }
    void workedExamples() {
        QFETCH(QString, d);
        QFETCH(int, blank);
        QFETCH(QString, D);
        QFETCH(int, die);
        QFETCH(QString, C);
        QFETCH(double, pressure);
        QFETCH(double, load);
        QFETCH(double, travel);
        QFETCH(double, energy);
        const SquareUpResult r =
            calculateSquareUp({d, D, QStringLiteral("15"), C, blank, die, formingTest::ex1()});
        COMPARE_RESULT(r.pressure, pressure);
        COMPARE_RESULT(r.load, load);
        COMPARE_RESULT(r.punchTravel, travel);
        COMPARE_RESULT(r.energy, energy);
        QVERIFY(r.firstBrokenRule.isEmpty());
    }

    // Each result is filled exactly when the rules naming its inputs hold; the first broken
    // rule is the one a click shows.
    void guards_data() {
        QTest::addColumn<QStringList>("dDhC");
        QTest::addColumn<bool>("material");
        QTest::addColumn<QString>("filled"); // p pressure, l load, e energy, t travel
        QTest::addColumn<QString>("message");
        const QString all = QStringLiteral("plet");
        QTest::newRow("all empty") << QStringList{"", "", "", ""} << true << ""
                                   << "d > 0 is required";
        QTest::newRow("valid") << QStringList{"10", "10.4", "15", "2"} << true << all << "";
        QTest::newRow("h empty: pressure and load stay")
            << QStringList{"10", "10.4", "", "2"} << true << "pl"
            << "h > 0 is required";
        QTest::newRow("h 0") << QStringList{"10", "10.4", "0", "2"} << true << "pl"
                             << "h > 0 is required";
        QTest::newRow("d a lone point") << QStringList{".", "10.4", "15", "2"} << true << ""
                                        << "d > 0 is required";
        QTest::newRow("D two points") << QStringList{"10", "1.0.4", "15", "2"} << true << ""
                                      << "D > 0 is required";
        QTest::newRow("C empty: only the travel")
            << QStringList{"10", "10.4", "15", ""} << true << "t"
            << "C > 0 is required";
        QTest::newRow("die smaller than the blank")
            << QStringList{"10", "9.9", "15", "2"} << true << ""
            << "Area(D) >= Area(d) is required";
        QTest::newRow("die equal to the blank")
            << QStringList{"10", "10", "15", "2"} << true << all << "";
        QTest::newRow("no material: only the travel")
            << QStringList{"10", "10.4", "15", "2"} << false << "t"
            << "Material with K > 0 and n >= 0 is required";
    }
    void guards() {
        QFETCH(QStringList, dDhC);
        QFETCH(bool, material);
        QFETCH(QString, filled);
        QFETCH(QString, message);
        const SquareUpResult r =
            calculateSquareUp({dDhC[0], dDhC[1], dDhC[2], dDhC[3], 0, 0,
                               material ? std::optional(formingTest::ex1()) : std::nullopt});
        QCOMPARE(r.pressure.has_value(), filled.contains('p'));
        QCOMPARE(r.load.has_value(), filled.contains('l'));
        QCOMPARE(r.energy.has_value(), filled.contains('e'));
        QCOMPARE(r.punchTravel.has_value(), filled.contains('t'));
        QCOMPARE(r.firstBrokenRule, message);
        for (const auto& v : {r.pressure, r.load, r.energy, r.punchTravel})
            QVERIFY(!v || std::isfinite(*v));
    }

    // A die of the blank's own size squares nothing: no travel, the load at the yield strain.
    void equalAreasGiveNoTravel() {
        const SquareUpResult r =
            calculateSquareUp({"10", "10", "15", "2", 1, 1, formingTest::ex1()});
        COMPARE_RESULT(r.punchTravel, 0.0);
        COMPARE_RESULT(r.energy, 0.0);
        COMPARE_RESULT(r.pressure, 2 * 745 * std::pow(0.002, 0.2));
    }
};

QTEST_APPLESS_MAIN(SquareUpCalcTest)
#include "tst_SquareUpCalc.moc"
