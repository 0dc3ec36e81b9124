// The piercing and cut-off results against worked values, the guards that keep them empty and
// the first broken rule a click shows.
#include "FormingTestSupport.h"
#include "forming/core/CutOffCalc.h"
#include "forming/core/PiercingCalc.h"
#include "platform/core/Numbers.h"

#include <QtTest>

using namespace forming;
using formingTest::kEmpty;

namespace {

using OptMaterial = std::optional<MaterialValues>;

MaterialValues withShear(double rm, double ef) {
    MaterialValues m = formingTest::ex1();
    m.tensileStrength = rm;
    m.ef = ef;
    return m;
}

} // namespace

Q_DECLARE_METATYPE(OptMaterial)

class tst_ShearingCalc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void piercing_data();
    void piercing();
    void cutOff_data();
    void cutOff();
};

// Columns: the typed D, d, t and the material; the three results (pin pressure N/mm2, load t,
// energy J; NaN: stays empty) and the first broken rule.
void tst_ShearingCalc::piercing_data() {
    QTest::addColumn<QString>("D");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("t");
    QTest::addColumn<OptMaterial>("material");
    QTest::addColumn<QList<double>>("expected");
    QTest::addColumn<QString>("rule");

    const OptMaterial ex1 = formingTest::ex1();
    const QList<double> worked{448, 5.1667, 81.07};
    const QList<double> empty{kEmpty, kEmpty, kEmpty};
    // F = pi 12 4 336 = 50 667.6 N.
    QTest::newRow("worked example D 30, d 12, t 4") << "30"
                                                    << "12"
                                                    << "4" << ex1 << worked << "";
    QTest::newRow("optional D left empty") << ""
                                           << "12"
                                           << "4" << ex1 << worked << "";
    QTest::newRow("typed forms of the same numbers") << "30."
                                                     << "12.0"
                                                     << "4" << ex1 << worked << "";
    QTest::newRow("d 5, t 2.5: pin pressure 4 t tauB / d")
        << ""
        << "5"
        << "2.5" << ex1 << QList<double>{672, 1.34548, 13.1947} << "";

    QTest::newRow("every input empty") << ""
                                       << ""
                                       << "" << ex1 << empty << "d > 0 is required";
    QTest::newRow("optional D given as '.'") << "."
                                             << "12"
                                             << "4" << ex1 << empty << "d < D is required";
    QTest::newRow("D given as 0") << "0"
                                  << "12"
                                  << "4" << ex1 << empty << "d < D is required";
    QTest::newRow("d equal to D") << "12"
                                  << "12"
                                  << "4" << ex1 << empty << "d < D is required";
    QTest::newRow("d beyond D") << "10"
                                << "12"
                                << "4" << ex1 << empty << "d < D is required";
    QTest::newRow("d empty, D given") << "30"
                                      << ""
                                      << "4" << ex1 << empty << "d > 0 is required";
    QTest::newRow("d '.'") << "30"
                           << "."
                           << "4" << ex1 << empty << "d > 0 is required";
    QTest::newRow("d 0") << "30"
                         << "0"
                         << "4" << ex1 << empty << "d > 0 is required";
    QTest::newRow("t empty") << "30"
                             << "12"
                             << "" << ex1 << empty << "t > 0 is required";
    QTest::newRow("t '1.2.3'") << "30"
                               << "12"
                               << "1.2.3" << ex1 << empty << "t > 0 is required";
    QTest::newRow("t before D in the rule order") << "."
                                                  << "12"
                                                  << "0" << ex1 << empty << "t > 0 is required";
    QTest::newRow("no such material")
        << "30"
        << "12"
        << "4" << OptMaterial() << empty << "Material with tensile strength and ef > 0 is required";
    QTest::newRow("material without ef") << "30"
                                         << "12"
                                         << "4" << OptMaterial(withShear(420, 0)) << empty
                                         << "Material with tensile strength and ef > 0 is required";
    QTest::newRow("material without tensile strength")
        << ""
        << "12"
        << "4" << OptMaterial(withShear(0, 0.8)) << empty
        << "Material with tensile strength and ef > 0 is required";
    QTest::newRow("a flow curve is not needed")
        << ""
        << "12"
        << "4" << OptMaterial(MaterialValues{"S", 0, 0, 420, 0.8}) << worked << "";
}

void tst_ShearingCalc::piercing() {
    QFETCH(QString, D);
    QFETCH(QString, d);
    QFETCH(QString, t);
    QFETCH(OptMaterial, material);
    QFETCH(QList<double>, expected);
    QFETCH(QString, rule);

    const PiercingResult r = calculatePiercing({D, d, t, material});
    COMPARE_RESULT(r.pinPressure, expected[0]);
    COMPARE_RESULT(r.load, expected[1]);
    COMPARE_RESULT(r.energy, expected[2]);
    QCOMPARE(r.firstBrokenRule, rule);
    // The energy rests on the penetration, which the sheet names.
    QCOMPARE(r.constantsUsed.size(), 1);
    QCOMPARE(r.constantsUsed[0].second, QStringLiteral("0.4"));
}

// Columns: the typed d, the section, the material; the load in tonnes (NaN: empty), the text
// the form shows in the "0.00" format and the first broken rule.
void tst_ShearingCalc::cutOff_data() {
    QTest::addColumn<QString>("d");
    QTest::addColumn<int>("section");
    QTest::addColumn<OptMaterial>("material");
    QTest::addColumn<double>("load");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("rule");

    const OptMaterial ex1 = formingTest::ex1();
    const QString materialRule =
        QStringLiteral("Material with tensile strength and ef > 0 is required");
    // Round: A 78.5398 mm2, F 26 389.4 N; hex: A 86.6025 mm2.
    QTest::newRow("round d 10") << "10" << 0 << ex1 << 2.69097 << "2.69"
                                << "";
    QTest::newRow("hex d 10") << "10" << 1 << ex1 << 2.96722 << "2.97"
                              << "";
    QTest::newRow("round d 20: four times the area") << "20" << 0 << ex1 << 10.7639 << "10.76"
                                                     << "";
    QTest::newRow("small wire rounds to 0.01") << "0.7" << 0 << ex1 << 0.0131858 << "0.01"
                                               << "";

    QTest::newRow("d empty") << "" << 0 << ex1 << kEmpty << ""
                             << "d > 0 is required";
    QTest::newRow("d '.'") << "." << 1 << ex1 << kEmpty << ""
                           << "d > 0 is required";
    QTest::newRow("d 0") << "0" << 0 << ex1 << kEmpty << ""
                         << "d > 0 is required";
    QTest::newRow("d before the material") << "" << 0 << OptMaterial() << kEmpty << ""
                                           << "d > 0 is required";
    QTest::newRow("no such material") << "10" << 0 << OptMaterial() << kEmpty << "" << materialRule;
    QTest::newRow("material without ef")
        << "10" << 1 << OptMaterial(withShear(420, 0)) << kEmpty << "" << materialRule;
}

void tst_ShearingCalc::cutOff() {
    QFETCH(QString, d);
    QFETCH(int, section);
    QFETCH(OptMaterial, material);
    QFETCH(double, load);
    QFETCH(QString, shown);
    QFETCH(QString, rule);

    const CutOffResult r = calculateCutOff({d, static_cast<CutOffSection>(section), material});
    COMPARE_RESULT(r.load, load);
    QCOMPARE(r.load ? numbers::fixed(*r.load, kCutOffLoadDecimals) : QString(), shown);
    QCOMPARE(r.firstBrokenRule, rule);
}

QTEST_APPLESS_MAIN(tst_ShearingCalc)
#include "tst_ShearingCalc.moc"
