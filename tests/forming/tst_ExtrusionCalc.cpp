// The extrusion results against worked values and the textbook example, the guards that keep
// results empty, the first broken rule and the limit notes.
#include "FormingTestSupport.h"
#include "forming/core/ExtrusionCalc.h"

#include <QtTest>

using namespace forming;
using formingTest::kEmpty;

namespace {

TorxSize t30() {
    return {QStringLiteral("T30"), 5.6, 4.05, std::nullopt, std::nullopt};
}
TorxSize withoutDimensions() {
    return {QStringLiteral("E10"), 0, 0, std::nullopt, std::nullopt};
}

ExtrusionInput input(const QString& code, const QString& D, const QString& d, const QString& h,
                     int blank = 0, int section = 0) {
    ExtrusionInput in;
    in.code = code;
    in.D = D;
    in.d = d;
    in.h = h;
    in.blankType = blank;
    in.sectionType = section;
    in.material = formingTest::ex1();
    return in;
}

// The seven results in box order, for tables: reduction ratio, strain, yield stress, punch
// pressure, pin pressure, load, energy.
QList<std::optional<double>> boxes(const ExtrusionResult& r) {
    return {r.reductionRatio, r.strain, r.yieldStress, r.punchPressure,
            r.pinPressure,    r.load,   r.energy};
}

const char* const kBoxNames[] = {"reduction ratio", "strain", "yield stress", "punch pressure",
                                 "pin pressure",    "load",   "energy"};

} // namespace

Q_DECLARE_METATYPE(forming::ExtrusionInput)

class tst_ExtrusionCalc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExamples_data();
    void workedExamples();
    void guards_data();
    void guards();
    void limitNotes_data();
    void limitNotes();
    void constantsFollowTheCode();
};

void tst_ExtrusionCalc::workedExamples_data() {
    QTest::addColumn<ExtrusionInput>("in");
    QTest::addColumn<QList<double>>("expected");

    QTest::newRow("oe D 12, d 10.2, h 20")
        << input("oe", "12", "10.2", "20")
        << QList<double>{27.75, 0.325038, 495.863, 638.452, kEmpty, 7.3631, 1299.73};
    QTest::newRow("te D 12, d 8 hex, h 12")
        << input("te", "12", "8", "12", 0, 1)
        << QList<double>{50.993, 0.713207, 580.254, 1522.481, kEmpty, 17.5583, 1859.64};
    QTest::newRow("be D 20, d 12, h 10 (indentation floor)")
        << input("be", "20", "12", "10")
        << QList<double>{36.0, 0.446287, 528.321, kEmpty, 1901.956, 21.9347, 1935.96};
    ExtrusionInput beTorx = input("be", "10", "", "6", 0, 4);
    beTorx.torx = t30();
    QTest::newRow("be D 10, T30, h 6")
        << beTorx << QList<double>{21.3192, 0.239771, 466.589, kEmpty, 1679.720, 2.8680, 151.88};
    QTest::newRow("fe D 20, d 12, h 15")
        << input("fe", "20", "12", "15")
        << QList<double>{36.0, 0.446287, 528.321, 1085.061, 1901.956, 34.7603, 4601.90};

    // Groover's extrusion example: D 20 to d 10 (r = 4), K 415, n 0.18; average flow stress
    // 373 MPa and ram pressure 1074 MPa in the book. No stroke is given, so no energy.
    ExtrusionInput groover = input("oe", "20", "10", "");
    groover.material = MaterialValues{QStringLiteral("Groover"), 415, 0.18, 0, 0};
    QTest::newRow("Groover's textbook example")
        << groover << QList<double>{75.0, std::log(4.0), 372.992, 1074.01, kEmpty, 34.4063, kEmpty};
}

void tst_ExtrusionCalc::workedExamples() {
    QFETCH(ExtrusionInput, in);
    QFETCH(QList<double>, expected);
    const ExtrusionResult r = calculateExtrusion(in);
    const QList<std::optional<double>> got = boxes(r);
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(formingTest::matches(got[i], expected[i]),
                 (QByteArray(kBoxNames[i]) + ": " + formingTest::describe(got[i], expected[i]))
                     .constData());
}

// Which boxes are filled, as letters in box order: R ratio, S strain, Y yield stress, U punch
// pressure, I pin pressure, L load, E energy.
void tst_ExtrusionCalc::guards_data() {
    QTest::addColumn<ExtrusionInput>("in");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QString>("message");

    const QString dRule = QStringLiteral("d > 0 is required");
    const QString DRule = QStringLiteral("D > 0 is required");
    const QString areaRule = QStringLiteral("Area(d) < Area(D) is required");
    const QString materialRule = QStringLiteral("Material with K > 0 and n >= 0 is required");
    const QString hRule = QStringLiteral("h > 0 is required");
    const QString torxRule = QStringLiteral("Torx size with dimensions is required");

    ExtrusionInput allEmpty = input("oe", "", "", "");
    allEmpty.material.reset();
    QTest::newRow("everything empty") << allEmpty << "" << DRule;
    QTest::newRow("D empty") << input("oe", "", "10", "20") << "" << DRule;
    QTest::newRow("D '.'") << input("oe", ".", "10", "20") << "" << DRule;
    QTest::newRow("D '1.2.3'") << input("fe", "1.2.3", "10", "20") << "" << DRule;
    QTest::newRow("D '0'") << input("be", "0", "10", "20") << "" << DRule;
    QTest::newRow("D beyond single precision")
        << input("oe", "9" + QString(40, QLatin1Char('9')), "10", "20") << "" << DRule;
    QTest::newRow("d empty") << input("oe", "12", "", "20") << "" << dRule;
    QTest::newRow("d '.'") << input("te", "12", ".", "20") << "" << dRule;
    QTest::newRow("d '0'") << input("be", "12", "0", "20") << "" << dRule;
    QTest::newRow("d = D") << input("oe", "12", "12", "20") << "" << areaRule;
    QTest::newRow("d > D") << input("fe", "12", "14", "20") << "" << areaRule;
    QTest::newRow("round d = hex D fits by area") << input("oe", "12", "12", "20", 1) << "RSYULE"
                                                  << "";

    ExtrusionInput noMaterial = input("oe", "12", "10.2", "20");
    noMaterial.material.reset();
    QTest::newRow("no material") << noMaterial << "RS" << materialRule;
    ExtrusionInput nOne = input("be", "20", "12", "10");
    nOne.material->n = 1.0;
    QTest::newRow("material with n = 1") << nOne << "RS" << materialRule;
    ExtrusionInput kZero = input("be", "20", "12", "10");
    kZero.material->k = 0;
    QTest::newRow("material with K = 0") << kZero << "RS" << materialRule;

    // h enters only the container friction (te, fe) and the energy.
    QTest::newRow("oe, h empty") << input("oe", "12", "10.2", "") << "RSYUL" << hRule;
    QTest::newRow("oe, h '0'") << input("oe", "12", "10.2", "0") << "RSYUL" << hRule;
    QTest::newRow("te, h empty") << input("te", "12", "8", "", 0, 1) << "RSY" << hRule;
    QTest::newRow("be, h '.'") << input("be", "20", "12", ".") << "RSYIL" << hRule;
    QTest::newRow("fe, h empty") << input("fe", "20", "12", "") << "RSYI" << hRule;
    QTest::newRow("all given, oe") << input("oe", "12", "10.2", "20") << "RSYULE"
                                   << "";
    QTest::newRow("all given, fe") << input("fe", "20", "12", "15") << "RSYUILE"
                                   << "";

    // The first broken rule wins, in the order D, d, area, material, h.
    ExtrusionInput several = input("te", "12", "", "");
    several.material.reset();
    QTest::newRow("d, material and h broken: d first") << several << "" << dRule;

    // Torx: the size stands for d, which is not read.
    ExtrusionInput torxWithD = input("be", "10", "garbage", "6", 0, 4);
    torxWithD.torx = t30();
    QTest::newRow("Torx ignores the text of d") << torxWithD << "RSYILE"
                                                << "";
    ExtrusionInput torxNone = input("te", "12", "8", "12", 0, 4);
    QTest::newRow("Torx without a size") << torxNone << "" << torxRule;
    ExtrusionInput torxNoDims = input("te", "12", "8", "12", 0, 4);
    torxNoDims.torx = withoutDimensions();
    QTest::newRow("Torx size without dimensions") << torxNoDims << "" << torxRule;

    // Open extrusion offers no Bi-Hex or Torx: a stored one counts as Round.
    ExtrusionInput oeTorx = input("oe", "12", "10.2", "20", 0, 4);
    oeTorx.torx = t30();
    QTest::newRow("oe with stored Torx is Round") << oeTorx << "RSYULE"
                                                  << "";
    QTest::newRow("oe with stored Bi-Hex is Round")
        << input("oe", "12", "10.2", "20", 0, 3) << "RSYULE"
        << "";
}

void tst_ExtrusionCalc::guards() {
    QFETCH(ExtrusionInput, in);
    QFETCH(QString, filled);
    QFETCH(QString, message);
    const ExtrusionResult r = calculateExtrusion(in);
    const QString letters = QStringLiteral("RSYUILE");
    const QList<std::optional<double>> got = boxes(r);
    QString actual;
    for (int i = 0; i < got.size(); ++i) {
        if (got[i]) {
            QVERIFY2(std::isfinite(*got[i]), kBoxNames[i]);
            actual += letters[i];
        }
    }
    QCOMPARE(actual, filled);
    QCOMPARE(r.firstBrokenRule, message);
}

void tst_ExtrusionCalc::limitNotes_data() {
    QTest::addColumn<ExtrusionInput>("in");
    QTest::addColumn<QString>("note");
    const QString cupNote = QStringLiteral("0.5 x D <= d <= 0.85 x D is required");
    QTest::newRow("oe 27.75 %") << input("oe", "12", "10.2", "20") << "";
    QTest::newRow("oe 75 %") << input("oe", "20", "10", "20") << "% <= 35 is required";
    QTest::newRow("te 51 %") << input("te", "12", "8", "12", 0, 1) << "";
    QTest::newRow("te 83 %") << input("te", "12", "5", "12") << "% <= 75 is required";
    QTest::newRow("be d = 0.6 D") << input("be", "20", "12", "10") << "";
    QTest::newRow("be d < 0.5 D") << input("be", "20", "9", "10") << cupNote;
    QTest::newRow("fe d > 0.85 D") << input("fe", "20", "18", "10") << cupNote;
    ExtrusionInput torx = input("be", "20", "", "10", 0, 4);
    torx.torx = t30();
    QTest::newRow("be Torx has no note") << torx << "";
    // The note reads the ratio only: no material needed.
    ExtrusionInput noMaterial = input("oe", "20", "10", "");
    noMaterial.material.reset();
    QTest::newRow("oe 75 % without material") << noMaterial << "% <= 35 is required";
    QTest::newRow("no ratio, no note") << input("oe", "20", "", "20") << "";
}

void tst_ExtrusionCalc::limitNotes() {
    QFETCH(ExtrusionInput, in);
    QFETCH(QString, note);
    const ExtrusionResult r = calculateExtrusion(in);
    QCOMPARE(r.limitNote, note);
    if (!note.isEmpty())
        QVERIFY(r.reductionRatio.has_value()); // the results stay filled with a note
}

void tst_ExtrusionCalc::constantsFollowTheCode() {
    auto names = [](const ExtrusionResult& r) {
        return formingTest::constantNames(r.constantsUsed);
    };
    const QStringList oe = names(calculateExtrusion(input("oe", "12", "10.2", "20")));
    QVERIFY(oe.contains(QStringLiteral("Johnson's b")));
    QVERIFY(!oe.contains(QStringLiteral("Container friction coefficient")));
    QVERIFY(!oe.contains(QStringLiteral("Indentation factor")));
    const ExtrusionResult fe = calculateExtrusion(input("fe", "20", "12", "15"));
    QVERIFY(names(fe).contains(QStringLiteral("Container friction coefficient")));
    QVERIFY(names(fe).contains(QStringLiteral("Indentation factor")));
    QVERIFY(fe.constantsUsed.contains(
        qMakePair(QStringLiteral("Container friction coefficient"), QStringLiteral("0.1"))));
    ExtrusionInput torx = input("be", "10", "", "6", 0, 4);
    torx.torx = TorxSize{QStringLiteral("T30"), 5.6, 0, std::nullopt, std::nullopt};
    QVERIFY(names(calculateExtrusion(torx)).contains(QStringLiteral("Torx B / A")));
}

QTEST_APPLESS_MAIN(tst_ExtrusionCalc)
#include "tst_ExtrusionCalc.moc"
