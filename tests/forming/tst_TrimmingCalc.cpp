// The trimming and flange-trimming results against worked values, the guards that keep them
// empty and the first broken rule.
#include "FormingTestSupport.h"
#include "forming/core/TrimmingCalc.h"

#include <QtTest>

using namespace forming;
using formingTest::kEmpty;

Q_DECLARE_METATYPE(forming::TrimmingInput)
Q_DECLARE_METATYPE(forming::FlangeTrimmingInput)

namespace {

TrimmingInput trimming(TrimmingSection section, const QString& d, const QString& D,
                       const QString& h, const QString& F = {}) {
    return {d, D, F, h, section, formingTest::ex1()};
}

FlangeTrimmingInput flange(bool bihex, const QString& d, const QString& D, const QString& h,
                           const QString& H) {
    return {d, D, h, H, bihex, formingTest::ex1()};
}

// A material without shear values (Rm or ef missing).
MaterialValues noShear() {
    return {QStringLiteral("NOSHEAR"), 745, 0.2, 420, 0};
}

} // namespace

class tst_TrimmingCalc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trimmingExamples_data() {
        QTest::addColumn<TrimmingInput>("in");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("load");
        QTest::addColumn<double>("energy");
        QTest::newRow("Hex 13 / 14.5, corners not reached")
            << trimming(TrimmingSection::Hex, "13", "14.5", "6") << 38.5357 << 7.9220 << 186.45;
        QTest::newRow("Hex 13 / 16, full profile")
            << trimming(TrimmingSection::Hex, "13", "16", "6") << 45.0333 << 9.2577 << 217.89;
        QTest::newRow("Bi-Hex 13 / 14.5")
            << trimming(TrimmingSection::BiHex, "13", "14.5", "6") << 35.2713 << 7.2509 << 170.66;
        QTest::newRow("D-Shape 12, F 10 / 13, h 5")
            << trimming(TrimmingSection::DShape, "12", "13", "5", "10") << 36.5506 << 6.2616
            << 122.81;
        // Round shears the whole circle: L_s = pi d; 10 mm, h 4: 31.4159 * 4 * 336 N.
        QTest::newRow("Round 10 / 12, h 4")
            << trimming(TrimmingSection::Round, "10", "12", "4") << 31.4159 << 4.30555 << 67.5568;
    }
    void trimmingExamples() {
        QFETCH(TrimmingInput, in);
        QFETCH(double, length);
        QFETCH(double, load);
        QFETCH(double, energy);
        const TrimmingResult r = calculateTrimming(in);
        COMPARE_RESULT(r.trimmedLength, length);
        COMPARE_RESULT(r.load, load);
        COMPARE_RESULT(r.energy, energy);
        QVERIFY(r.firstBrokenRule.isEmpty());
    }

    void flangeExamples_data() {
        QTest::addColumn<FlangeTrimmingInput>("in");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("load");
        QTest::addColumn<double>("energy");
        QTest::newRow("Hex 13 / 17, h 2, H 8")
            << flange(false, "13", "17", "2", "8") << 45.0333 << 9.2577 << 217.89;
        QTest::newRow("Bi-Hex 13 / 17, h 2, H 8")
            << flange(true, "13", "17", "2", "8") << 48.2666 << 9.9224 << 233.53;
    }
    void flangeExamples() {
        QFETCH(FlangeTrimmingInput, in);
        QFETCH(double, length);
        QFETCH(double, load);
        QFETCH(double, energy);
        const TrimmingResult r = calculateFlangeTrimming(in);
        COMPARE_RESULT(r.trimmedLength, length);
        COMPARE_RESULT(r.load, load);
        COMPARE_RESULT(r.energy, energy);
        QVERIFY(r.firstBrokenRule.isEmpty());
    }

    // Inputs that break a rule leave both results empty; the first broken rule in list order.
    void trimmingGuards_data() {
        QTest::addColumn<TrimmingInput>("in");
        QTest::addColumn<QString>("firstRule");
        using S = TrimmingSection;
        QTest::newRow("all empty") << trimming(S::Hex, "", "", "") << "d > 0 is required";
        QTest::newRow("d '.'") << trimming(S::Hex, ".", "14.5", "6") << "d > 0 is required";
        QTest::newRow("D '0'") << trimming(S::Hex, "13", "0", "6") << "D > 0 is required";
        QTest::newRow("h '1.2.3'")
            << trimming(S::Hex, "13", "14.5", "1.2.3") << "h > 0 is required";
        QTest::newRow("D = d") << trimming(S::Hex, "13", "13", "6") << "D > d is required";
        QTest::newRow("D < d, d empty first")
            << trimming(S::Square, "", "10", "6") << "d > 0 is required";
        QTest::newRow("Bi-Hex head inside the inner corners")
            << trimming(S::BiHex, "13", "13.4", "6") << "D > d is required";
        QTest::newRow("D-Shape without F")
            << trimming(S::DShape, "12", "13", "5") << "0 < F < d is required";
        QTest::newRow("D-Shape F = d")
            << trimming(S::DShape, "12", "13", "5", "12") << "0 < F < d is required";
        QTest::newRow("D-Shape F '.'")
            << trimming(S::DShape, "12", "13", "5", ".") << "0 < F < d is required";
        QTest::newRow("D-Shape F fine, D < d")
            << trimming(S::DShape, "12", "11", "5", "10") << "D > d is required";
        TrimmingInput noMaterial = trimming(S::Hex, "13", "14.5", "6");
        noMaterial.material.reset();
        QTest::newRow("material missing")
            << noMaterial << "Material with tensile strength and ef > 0 is required";
        TrimmingInput zeroEf = trimming(S::Hex, "13", "14.5", "6");
        zeroEf.material = noShear();
        QTest::newRow("material without ef")
            << zeroEf << "Material with tensile strength and ef > 0 is required";
    }
    void trimmingGuards() {
        QFETCH(TrimmingInput, in);
        QFETCH(QString, firstRule);
        const TrimmingResult r = calculateTrimming(in);
        COMPARE_RESULT(r.load, kEmpty);
        COMPARE_RESULT(r.energy, kEmpty);
        QCOMPARE(r.firstBrokenRule, firstRule);
    }

    // F is read only for the D-shape: a stray F changes nothing for the other sections.
    void fOnlyForTheDShape() {
        TrimmingInput in = trimming(TrimmingSection::Hex, "13", "14.5", "6", "1.2.3");
        const TrimmingResult r = calculateTrimming(in);
        QVERIFY(r.firstBrokenRule.isEmpty());
        COMPARE_RESULT(r.load, 7.9220);
    }

    void flangeGuards_data() {
        QTest::addColumn<FlangeTrimmingInput>("in");
        QTest::addColumn<QString>("firstRule");
        QTest::newRow("all empty") << flange(false, "", "", "", "") << "d > 0 is required";
        QTest::newRow("D '.'") << flange(false, "13", ".", "2", "8") << "D > 0 is required";
        QTest::newRow("h empty") << flange(false, "13", "17", "", "8") << "h > 0 is required";
        QTest::newRow("H empty") << flange(false, "13", "17", "2", "") << "H > h is required";
        QTest::newRow("H = h") << flange(false, "13", "17", "2", "2") << "H > h is required";
        QTest::newRow("D < d") << flange(false, "13", "12", "2", "8") << "D > d is required";
        QTest::newRow("Bi-Hex, nothing sheared")
            << flange(true, "13", "13.4", "2", "8") << "D > d is required";
        FlangeTrimmingInput zeroEf = flange(false, "13", "17", "2", "8");
        zeroEf.material = noShear();
        QTest::newRow("material without ef")
            << zeroEf << "Material with tensile strength and ef > 0 is required";
    }
    void flangeGuards() {
        QFETCH(FlangeTrimmingInput, in);
        QFETCH(QString, firstRule);
        const TrimmingResult r = calculateFlangeTrimming(in);
        COMPARE_RESULT(r.load, kEmpty);
        COMPARE_RESULT(r.energy, kEmpty);
        QCOMPARE(r.firstBrokenRule, firstRule);
    }
};

QTEST_APPLESS_MAIN(tst_TrimmingCalc)
#include "tst_TrimmingCalc.moc"
