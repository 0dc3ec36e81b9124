// Cased dies: the worked examples, the rules and design checks, and the interferences checked
// against an independent solution from the residual state.
#include "FormingTestSupport.h"
#include "forming/core/CasedDieCalc.h"
#include "forming/core/DieMaterials.h"

#include <QtTest>

using namespace forming;
using formingTest::kEmpty;

// Table marks: a value this example does not fix, and a value that must be shown below zero.
constexpr double kAny = 1e300;
constexpr double kBelowZero = -1e300;

namespace {

// An independent Lame solution: u(r) = ((1 - nu) A r + (1 + nu) B / r) / E with
// A = (pa a^2 - pb b^2) / (b^2 - a^2) and B = (pa - pb) a^2 b^2 / (b^2 - a^2).
struct Ring {
    double a, b, E, nu;
    double u(double r, double pa, double pb) const {
        const double A = (pa * a * a - pb * b * b) / (b * b - a * a);
        const double B = (pa - pb) * a * a * b * b / (b * b - a * a);
        return ((1 - nu) * A * r + (1 + nu) * B / r) / E;
    }
    double inner(double pa, double pb) const { return u(a, pa, pb); }
    double outer(double pa, double pb) const { return u(b, pa, pb); }
};

double typed(const char* text) {
    return static_cast<float>(QByteArray(text).toDouble());
}

Ring ring(double d, double D, DiePart part, int index) {
    const DieMaterial m = *dieMaterial(part, index);
    return {d / 2, D / 2, m.modulusKgf * 9.80665, m.poisson};
}

double allowable(DiePart part, int index) {
    return dieMaterial(part, index)->strengthKgf * 9.80665;
}

} // namespace

class tst_CasedDieCalc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void materialTable() {
        // The options' captions in index order and the figures they stand for.
        QStringList captions;
        for (const DieMaterial& m : dieMaterials())
            captions << m.caption;
        QCOMPARE(captions, (QStringList{"Carbide GT-30", "Carbide GT-40", "Carbide GT-55",
                                        "AISI M-2", "AISI H-13", "AISI D-2", "AISI S-5",
                                        "AISI H-13", "AISI 4340 (En 24)"}));
        QCOMPARE(dieMaterialCount(DiePart::Insert), 4);
        QCOMPARE(dieMaterialCount(DiePart::Sleeve), 3);
        QCOMPARE(dieMaterialCount(DiePart::Case), 2);
        QVERIFY(!dieMaterial(DiePart::Case, 2));
        const DieMaterial m2 = *dieMaterial(DiePart::Insert, 3);
        QCOMPARE(m2.modulusKgf, 21000.0);
        QCOMPARE(m2.poisson, 0.29);
        QCOMPARE(dieMaterial(DiePart::Insert, 1)->modulusKgf, 50000.0);
        QCOMPARE(dieMaterial(DiePart::Insert, 1)->poisson, 0.22);
        for (int i = 0; i < 4; ++i) // every insert is held to 210
            QCOMPARE(dieMaterial(DiePart::Insert, i)->allowable(), 210 * 9.80665);
        QCOMPARE(dieMaterial(DiePart::Sleeve, 1)->allowable(), 190 * 9.80665);
        QCOMPARE(dieMaterial(DiePart::Case, 1)->allowable(), 130 * 9.80665);
        QCOMPARE(dieMaterial(DiePart::Case, 0)->modulus(), 205939.65);
    }

    void doubleDie_data() {
        QTest::addColumn<QStringList>("d"); // D1, D2, D3, D4
        QTest::addColumn<QList<int>>("materials");
        QTest::addColumn<QList<double>>("expected"); // P1 P2 P3 Z1 Z2 Z3 D2/D1 D4/D1 D3/D2
        QTest::addColumn<QString>("message");
        const QString order = QStringLiteral("D1 < D2 < D3 < D4 is required");
        QTest::newRow("defaults 10/17/29/50")
            << QStringList{"10", "17", "29", "50"} << QList<int>{0, 0, 0}
            << QList<double>{1579.5093, 906.1080, 455.5385, 0.060040,        0.126897,
                             0.115856,  1.7,      5,        1.70588235294118}
            << QString();
        QTest::newRow("M-2 insert")
            << QStringList{"10", "17", "29", "50"} << QList<int>{3, 0, 0}
            << QList<double>{1579.5093, 906.1080, 455.5385, 0.054510,        0.126897,
                             0.110326,  1.7,      5,        1.70588235294118}
            << QString();
        QTest::newRow("reference diameters")
            << QStringList{"10", "21.5443472261264", "46.4158883361278", "100"}
            << QList<int>{0, 0, 0}
            << QList<double>{1884.9985, 1077.1420,        538.5710, 0.079753, 0.242773,
                             0.172464,  2.15443472261264, 10,       2.15443}
            << QString();
        // Z1 below zero against the free sleeve is valid: the insert goes into the assembly.
        QTest::newRow("M-2 10/10.5/20/50")
            << QStringList{"10", "10.5", "20", "50"} << QList<int>{3, 0, 0}
            << QList<double>{kAny,     kAny, kAny, -0.025238,      0.096583,
                             0.019320, 1.05, 5,    1.9047619047619}
            << QString();
        // A design check keeps every value shown.
        QTest::newRow("Z2 <= 0 keeps the values")
            << QStringList{"10", "20", "22", "50"} << QList<int>{0, 1, 1}
            << QList<double>{kAny, kAny, kAny, kAny, kBelowZero, kAny, 2, 5, 1.1}
            << QStringLiteral("Z2 > 0 is required: move D3 towards its reference");
        QTest::newRow("D4 empty: ratios only")
            << QStringList{"10", "17", "29", ""} << QList<int>{0, 0, 0}
            << QList<double>{kEmpty, kEmpty, kEmpty, kEmpty,          kEmpty,
                             kEmpty, 1.7,    kEmpty, 1.70588235294118}
            << order;
        QTest::newRow("D1 '.'") << QStringList{".", "17", "29", "50"} << QList<int>{0, 0, 0}
                                << QList<double>{kEmpty, kEmpty, kEmpty, kEmpty,          kEmpty,
                                                 kEmpty, kEmpty, kEmpty, 1.70588235294118}
                                << QStringLiteral("D1 > 0 is required");
        QTest::newRow("D1 0") << QStringList{"0", "17", "29", "50"} << QList<int>{0, 0, 0}
                              << QList<double>{kEmpty, kEmpty, kEmpty, kEmpty,          kEmpty,
                                               kEmpty, kEmpty, kEmpty, 1.70588235294118}
                              << QStringLiteral("D1 > 0 is required");
        QTest::newRow("D3 > D4") << QStringList{"10", "17", "60", "50"} << QList<int>{0, 0, 0}
                                 << QList<double>{kEmpty, kEmpty, kEmpty, kEmpty,          kEmpty,
                                                  kEmpty, 1.7,    5,      3.52941176470588}
                                 << order;
        QTest::newRow("all empty")
            << QStringList{"", "", "", ""} << QList<int>{0, 0, 0} << QList<double>(9, kEmpty)
            << QStringLiteral("D1 > 0 is required");
    }
    void doubleDie() {
        QFETCH(QStringList, d);
        QFETCH(QList<int>, materials);
        QFETCH(QList<double>, expected);
        QFETCH(QString, message);
        const DoubleDieResult r =
            calculateDoubleDie({d[0], d[1], d[2], d[3], materials[0], materials[1], materials[2]});
        const std::optional<double> got[] = {r.P1, r.P2,        r.P3,        r.Z1,       r.Z2,
                                             r.Z3, r.ratioD2D1, r.ratioD4D1, r.ratioD3D2};
        for (int i = 0; i < 9; ++i) {
            if (expected[i] == kBelowZero)
                QVERIFY2(got[i] && *got[i] < 0, qPrintable(QString::number(i)));
            else if (expected[i] != kAny)
                COMPARE_RESULT(got[i], expected[i]);
        }
        QCOMPARE(r.firstBrokenRule, message);
        if (r.P1) {
            QVERIFY(r.P2 && r.P3 && r.Z1 && r.Z2 && r.Z3);
            QCOMPARE(r.checks.size(), 4);
        }
    }

    void singleDie_data() {
        QTest::addColumn<QStringList>("d"); // D1, D2, D4
        QTest::addColumn<int>("insert");
        QTest::addColumn<QList<double>>("expected"); // P1 P2 Z1 D2/D1 D4/D1 D4/D2
        QTest::addColumn<QString>("message");
        const QString z1 = QStringLiteral("Z1 > 0 is required: move D2 towards its reference");
        QTest::newRow("GT-30 10/22/50")
            << QStringList{"10", "22", "50"} << 0
            << QList<double>{1370.5165, 553.5658, 0.104941, 2.2, 5, 2.27272727272727} << QString();
        QTest::newRow("M-2 10/22/50")
            << QStringList{"10", "22", "50"} << 3
            << QList<double>{1370.5165, 553.5658, 0.101212, 2.2, 5, 2.27272727272727} << QString();
        QTest::newRow("M-2 10/10.5/50 stays shown")
            << QStringList{"10", "10.5", "50"} << 3
            << QList<double>{kAny, kAny, -0.025238, 1.05, 5, 4.76190476190476} << z1;
        QTest::newRow("GT-30 10/10.5/50")
            << QStringList{"10", "10.5", "50"} << 0
            << QList<double>{kAny, kAny, 0.019357, 1.05, 5, 4.76190476190476} << QString();
        QTest::newRow("D2 >= D4") << QStringList{"10", "50", "50"} << 0
                                  << QList<double>{kEmpty, kEmpty, kEmpty, 5, 5, 1}
                                  << QStringLiteral("D1 < D2 < D4 is required");
        QTest::newRow("D2 '1.2.3'") << QStringList{"10", "1.2.3", "50"} << 0
                                    << QList<double>{kEmpty, kEmpty, kEmpty, kEmpty, 5, kEmpty}
                                    << QStringLiteral("D1 < D2 < D4 is required");
    }
    void singleDie() {
        QFETCH(QStringList, d);
        QFETCH(int, insert);
        QFETCH(QList<double>, expected);
        QFETCH(QString, message);
        const SingleDieResult r = calculateSingleDie({d[0], d[1], d[2], insert, 0});
        const std::optional<double> got[] = {r.P1,        r.P2,        r.Z1,
                                             r.ratioD2D1, r.ratioD4D1, r.ratioD4D2};
        for (int i = 0; i < 6; ++i)
            if (expected[i] != kAny)
                COMPARE_RESULT(got[i], expected[i]);
        QCOMPARE(r.firstBrokenRule, message);
    }

    // The interferences are geometric: taking away the working pressure leaves the residual
    // state, whose fit pressures (design pressure less what the load itself adds at each
    // interface) must close the same gaps.
    void interferencesFromResidualState_data() {
        QTest::addColumn<QStringList>("d");
        QTest::addColumn<QList<int>>("materials");
        QTest::newRow("defaults") << QStringList{"10", "17", "29", "50"} << QList<int>{0, 0, 0};
        QTest::newRow("M-2, D-2, 4340")
            << QStringList{"12", "19.5", "33", "80"} << QList<int>{3, 1, 1};
        QTest::newRow("GT-55, S-5") << QStringList{"6.35", "15", "40", "61"} << QList<int>{2, 2, 0};
        QTest::newRow("thin insert")
            << QStringList{"10", "10.5", "20", "50"} << QList<int>{3, 0, 0};
    }
    void interferencesFromResidualState() {
        QFETCH(QStringList, d);
        QFETCH(QList<int>, materials);
        const double D1 = typed(qPrintable(d[0])), D2 = typed(qPrintable(d[1])),
                     D3 = typed(qPrintable(d[2])), D4 = typed(qPrintable(d[3]));
        const Ring ins = ring(D1, D2, DiePart::Insert, materials[0]);
        const Ring slv = ring(D2, D3, DiePart::Sleeve, materials[1]);
        const Ring cas = ring(D3, D4, DiePart::Case, materials[2]);

        const DoubleDieResult r =
            calculateDoubleDie({d[0], d[1], d[2], d[3], materials[0], materials[1], materials[2]});
        QVERIFY(r.P1 && r.Z1 && r.Z2 && r.Z3);

        // Load alone on the fitted rings (no interference): interface pressures x2, x3 from
        //   ins.outer(P1, x2) = slv.inner(x2, x3),  slv.outer(x2, x3) = cas.inner(x3, 0),
        // linear in x2 and x3; solved by Cramer's rule.
        const double P1 = *r.P1;
        const double a11 = ins.outer(0, 1) - slv.inner(1, 0), a12 = -slv.inner(0, 1),
                     b1 = -ins.outer(P1, 0);
        const double a21 = slv.outer(1, 0), a22 = slv.outer(0, 1) - cas.inner(1, 0), b2 = 0;
        const double det = a11 * a22 - a12 * a21;
        const double x2 = (b1 * a22 - a12 * b2) / det, x3 = (a11 * b2 - b1 * a21) / det;
        const double r2 = *r.P2 - x2, r3 = *r.P3 - x3; // residual fit pressures

        const double Z1 = 2 * (slv.inner(r2, r3) - ins.outer(0, r2));
        const double Z2 = 2 * (cas.inner(r3, 0) - slv.outer(r2, r3));
        QVERIFY2(std::abs(*r.Z1 - Z1) < 1e-9, qPrintable(QString::number(*r.Z1 - Z1)));
        QVERIFY2(std::abs(*r.Z2 - Z2) < 1e-9, qPrintable(QString::number(*r.Z2 - Z2)));

        // The insert goes into the sleeve already shrunk by the case at its own fit pressure q0.
        const double q0 = Z2 / 2 / (cas.inner(1, 0) - slv.outer(0, 1));
        const double Z3 = 2 * (slv.inner(r2, r3) - ins.outer(0, r2) - slv.inner(0, q0));
        QVERIFY2(std::abs(*r.Z3 - Z3) < 1e-9, qPrintable(QString::number(*r.Z3 - Z3)));

        // The single die on the same insert and case.
        const SingleDieResult s =
            calculateSingleDie({d[0], d[1], d[3], materials[0], materials[2]});
        QVERIFY(s.P1 && s.Z1);
        const Ring sc = ring(D2, D4, DiePart::Case, materials[2]);
        const double x = ins.outer(*s.P1, 0) / (sc.inner(1, 0) - ins.outer(0, 1));
        const double rs = *s.P2 - x;
        const double Zs = 2 * (sc.inner(rs, 0) - ins.outer(0, rs));
        QVERIFY2(std::abs(*s.Z1 - Zs) < 1e-9, qPrintable(QString::number(*s.Z1 - Zs)));
    }

    // Same modulus and Poisson's ratio on both sides of an interface:
    // Z = (D_int / E) (sigma_outer - sigma_inner (D_in / D_int)^2).
    void equalModulusIdentity_data() {
        QTest::addColumn<QStringList>("d");
        QTest::addColumn<QList<int>>("materials");
        QTest::newRow("10/17/29/50") << QStringList{"10", "17", "29", "50"} << QList<int>{3, 0, 0};
        QTest::newRow("D-2 in 4340") << QStringList{"8", "14", "30", "70"} << QList<int>{3, 1, 1};
        QTest::newRow("thin M-2") << QStringList{"10", "10.5", "20", "50"} << QList<int>{3, 2, 0};
    }
    void equalModulusIdentity() {
        QFETCH(QStringList, d);
        QFETCH(QList<int>, materials);
        const double D1 = typed(qPrintable(d[0])), D2 = typed(qPrintable(d[1])),
                     D3 = typed(qPrintable(d[2]));
        const double E = 21000 * 9.80665;
        const double si = allowable(DiePart::Insert, materials[0]),
                     ss = allowable(DiePart::Sleeve, materials[1]),
                     sc = allowable(DiePart::Case, materials[2]);
        const DoubleDieResult r =
            calculateDoubleDie({d[0], d[1], d[2], d[3], materials[0], materials[1], materials[2]});
        QVERIFY(r.Z1 && r.Z2);
        QCOMPARE_LE(std::abs(*r.Z2 - D3 / E * (sc - ss * (D2 / D3) * (D2 / D3))), 1e-12);
        QCOMPARE_LE(std::abs(*r.Z1 - D2 / E * (ss - si * (D1 / D2) * (D1 / D2))), 1e-12);
        const SingleDieResult s =
            calculateSingleDie({d[0], d[1], d[3], materials[0], materials[2]});
        QVERIFY(s.Z1);
        QCOMPARE_LE(std::abs(*s.Z1 - D2 / E * (sc - si * (D1 / D2) * (D1 / D2))), 1e-12);
        // The worked figure: 10/17/29/50 gives Z2 = 0.126897.
        if (QByteArray(QTest::currentDataTag()) == "10/17/29/50")
            QVERIFY(formingTest::matches(r.Z2, 0.126897));
    }

    void constantsListed() {
        const DoubleDieResult r = calculateDoubleDie({"10", "17", "29", "50", 3, 1, 1});
        QStringList names;
        for (const auto& c : r.constantsUsed)
            names << c.first + QStringLiteral(": ") + c.second;
        const QString all = names.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("AISI M-2")), qPrintable(all));
        QVERIFY(all.contains(QStringLiteral("21000 kgf/mm\u00b2 = 205939.65 N/mm\u00b2")));
        QVERIFY(all.contains(QStringLiteral("AISI D-2")));
        QVERIFY(all.contains(QStringLiteral("AISI 4340 (En 24)")));
        QVERIFY(all.contains(QStringLiteral("130 kgf/mm\u00b2 = 1274.8645 N/mm\u00b2")));
    }
};

QTEST_GUILESS_MAIN(tst_CasedDieCalc)
#include "tst_CasedDieCalc.moc"
