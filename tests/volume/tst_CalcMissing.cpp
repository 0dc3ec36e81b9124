#include "VolumeTestSupport.h"
#include "volume/core/MissingDimension.h"

#include <QtTest>

using namespace volume;
using namespace vt;
using Kind = CalcResult::Kind;

class TestCalcMissing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fillsTheSection_data();
    void fillsTheSection();
    void refused_data();
    void refused();
};

// equalizing: the equalizing station's section volume (an invalid QVariant: no such section).
void TestCalcMissing::fillsTheSection_data() {
    QTest::addColumn<Working>("row");
    QTest::addColumn<bool>("cavity");
    QTest::addColumn<double>("equalizing");
    QTest::addColumn<double>("others");
    QTest::addColumn<Writes>("writes");
    using F = Field;

    QTest::newRow("solid B takes what the other parts leave")
        << wk("B", 10, 0) << false << 2858.0 << 1000.0
        << Writes{put(F::Volume, 1858), put(F::Height, 20)};
    QTest::newRow("a typed height is replaced")
        << wk("B", 10, 0, 7, 0, 0, 55) << false << 2858.0 << 1000.0
        << Writes{put(F::Volume, 1858), put(F::Height, 20)};
    QTest::newRow("cavity B gets a negative volume")
        << wk("B", 10, 0) << true << 1000.0 << 2858.0
        << Writes{put(F::Volume, -1858), put(F::Height, 20)};
    QTest::newRow("other parts include a cavity")
        << wk("C", 10, 0) << false << 685.7142857142857 << -100.0
        << Writes{put(F::Volume, 785.7142857142857), put(F::Height, 10.000000110973012)};
    QTest::newRow("D writes volume, height, radius")
        << wk("D", 16, 20, 3) << false << 1658.7648 << 0.0
        << Writes{put(F::Volume, 1658.7648), put(F::Height, 5.992681029467175),
                  put(F::Radius, 10.00000268163826)};
    QTest::newRow("N writes volume, height, angle")
        << wk("N", 10, 20, 0, 0, 40) << false << 2833.3333333333335 << 1000.0
        << Writes{put(F::Volume, 1833.3333333333335), put(F::Height, 10.000000221946022),
                  put(F::Angle, 53.10872510499423)};
}

void TestCalcMissing::fillsTheSection() {
    QFETCH(Working, row);
    QFETCH(bool, cavity);
    QFETCH(double, equalizing);
    QFETCH(double, others);
    QFETCH(Writes, writes);
    const CalcResult r = Calc_Missing(row, cavity, equalizing, others);
    QCOMPARE(r.kind, Kind::Done);
    QVERIFY(!r.message);
    const QString mismatch = writesMismatch(r.writes, writes, 1e-9);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCalcMissing::refused_data() {
    QTest::addColumn<Working>("row");
    QTest::addColumn<bool>("cavity");
    QTest::addColumn<QVariant>("equalizing");
    QTest::addColumn<double>("others");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");

    const QString calcMissing = QStringLiteral("Calc Missing");
    QTest::newRow("section missing in the equalizing station")
        << wk("B", 10, 0) << false << QVariant() << 0.0
        << "The equalizing station has no section with this number" << calcMissing;
    for (const char* code : {"T", "W", "X", "Y", "Z", "Q", "BC", ""}) {
        Working w = wk("", 10, 20, 0, 8);
        w.code = QString::fromLatin1(code);
        QTest::addRow("shape without a rule: '%s'", code)
            << w << false << QVariant(5000.0) << 0.0
            << "Can't calculate missing dimension for this shape" << calcMissing;
    }
    QTest::newRow("other parts already hold the section")
        << wk("B", 10, 0) << false << QVariant(1000.0) << 1000.0
        << "No volume is left for this part: the equalizing section holds 1000, the other parts of "
           "this section 1000"
        << calcMissing;
    QTest::newRow("other parts hold more than the section")
        << wk("B", 10, 0) << false << QVariant(500.0) << 1250.5
        << "No volume is left for this part: the equalizing section holds 500, the other parts of "
           "this section 1250.5"
        << calcMissing;
    QTest::newRow("cavity where the section lacks volume")
        << wk("B", 10, 0) << true << QVariant(2000.0) << 1000.0
        << "A cavity cannot add the 1000 this section lacks: the equalizing section holds 2000, "
           "the other parts of this section 1000"
        << calcMissing;
    QTest::newRow("cavity: sums shown as the sheet shows them")
        << wk("B", 10, 0) << true << QVariant(1000.1 + 0.2) << 500.2 + 0.1
        << "A cavity cannot add the 500 this section lacks: the equalizing section holds 1000.3, "
           "the other parts of this section 500.3"
        << calcMissing;
    QTest::newRow("cavity where the section holds its volume exactly")
        << wk("B", 10, 0) << true << QVariant(1000.0) << 1000.0
        << "No volume is left for this cavity: the equalizing section holds 1000, the other parts "
           "of this section 1000"
        << calcMissing;
    QTest::newRow("diameter 1 not given yet") << wk("B", 0, 0) << false << QVariant(2000.0) << 0.0
                                              << "Diameter 1 must be given first" << calcMissing;
    QTest::newRow("diameter 2 not given yet") << wk("E", 10, 0) << false << QVariant(2000.0) << 0.0
                                              << "Diameter 2 must be given first" << calcMissing;
    QTest::newRow("O without diameter 2 and radius")
        << wk("O", 16, 0) << false << QVariant(2000.0) << 0.0
        << "Diameter 2 and Radius must be given first" << calcMissing;
    QTest::newRow("O with nothing given")
        << wk("O", 0, 0) << false << QVariant(2000.0) << 0.0
        << "Diameter 1, Diameter 2 and Radius must be given first" << calcMissing;
    QTest::newRow("E's own check")
        << wk("E", 20, 10) << false << QVariant(2000.0) << 0.0 << "D2 > D1 is required"
        << "Error";
    QTest::newRow("D volume too small for the zone")
        << wk("D", 16, 20) << false << QVariant(1.0) << 0.0 << "Incorrect input values"
        << QString();
}

void TestCalcMissing::refused() {
    QFETCH(Working, row);
    QFETCH(bool, cavity);
    QFETCH(QVariant, equalizing);
    QFETCH(double, others);
    QFETCH(QString, text);
    QFETCH(QString, title);
    const std::optional<double> eq =
        equalizing.isValid() ? std::optional<double>(equalizing.toDouble()) : std::nullopt;
    const CalcResult r = Calc_Missing(row, cavity, eq, others);
    QCOMPARE(r.kind, Kind::CheckFailed);
    QVERIFY(r.message);
    QCOMPARE(r.message->text, text);
    QCOMPARE(r.message->title, title);
    // The row is left as it was.
    QVERIFY2(r.writes.isEmpty(), qPrintable(describe(r.writes)));
}

QTEST_APPLESS_MAIN(TestCalcMissing)
#include "tst_CalcMissing.moc"
