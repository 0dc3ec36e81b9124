// A total that cannot be shown is named, the volume, the weight or the cut-off length, of its
// section or of the station, and no number stands in its place.
#include "volume/core/ProfileDrawing.h"
#include "volume/core/SectionTotals.h"

#include <QtTest>

using namespace volume;

namespace {

using Rows = QList<TotalsInputRow>;

TotalsInputRow row(double section, double volume) {
    return {section, volume};
}

} // namespace

class tst_TotalsOverflow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void updateTotalNamesTheValue_data();
    void updateTotalNamesTheValue();
    void drawProdNamesTheWeight();
};

void tst_TotalsOverflow::updateTotalNamesTheValue_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<double>("density");
    QTest::addColumn<float>("wire");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("lastLine"); // section, volume, weight, cut-off as listed

    const Rows bolt{row(1, 250.3154762)};
    QTest::newRow("a density of 7.29E+37: the weight of the section")
        << bolt << 7.29e37 << 10.0f
        << "the weight (volume x density) of section 1 is too large to be shown."
        << QStringList{"1", "250.3154762", "", ""};
    QTest::newRow("a bar of 1.4E-45: the cut-off length of the section")
        << bolt << 0.00785 << 1e-45f
        << "the cut-off length (volume / bar cross-section) of section 1 is too large to be "
           "shown."
        << QStringList{"1", "250.3154762", "1.964976", ""};
    QTest::newRow("volumes past the double range: the volume of the section")
        << Rows{row(1, 1e308), row(1, 1e308)} << 0.00785 << 10.0f
        << "the volume of section 1 is too large to be shown." << QStringList{"1", "", "", ""};
    QTest::newRow("the second section's weight")
        << Rows{row(1, 10), row(2, 1e35)} << 7850.0 << 10.0f
        << "the weight (volume x density) of section 2 is too large to be shown."
        << QStringList{"2", "1E+35", "", ""};
    // Every line fits; only the sum does not.
    QTest::newRow("the station's total weight")
        << Rows{row(1, 1.5e38), row(2, 1.5e38)} << 1.5 << 1000.0f
        << "the station's total weight (volume x density) is too large to be shown."
        << QStringList{"2", "1.5E+38", "2.25E+38", "1.909091E+32"};
    QTest::newRow("the station's total cut-off length")
        << Rows{row(1, 1.5e38), row(2, 1.5e38)} << 0.001 << 1.0f
        << "the station's total cut-off length (volume / bar cross-section) is too large to be "
           "shown."
        << QStringList{"2", "1.5E+38", "1.5E+35", "1.909091E+38"};
    QTest::newRow("the station's total volume")
        << Rows{row(1, 2e38), row(2, 2e38)} << 0.001 << 1000.0f
        << "the station's total volume is too large to be shown."
        << QStringList{"2", "2E+38", "2E+35", "2.545455E+32"};
}

void tst_TotalsOverflow::updateTotalNamesTheValue() {
    QFETCH(Rows, rows);
    QFETCH(double, density);
    QFETCH(float, wire);
    QFETCH(QString, message);
    QFETCH(QStringList, lastLine);

    const TotalsResult r = Update_Total(rows, density, wire);
    QVERIFY(r.error);
    QCOMPARE(r.error->number(), int(AppError::Overflow));
    QCOMPARE(r.error->description(), QStringLiteral("Overflow: ") + message);
    // No "Total" line and no label number in place of the one that overflowed.
    QVERIFY(!r.totals);
    QVERIFY(!r.lines.isEmpty());
    const TotalsLine& last = r.lines.last();
    QCOMPARE((QStringList{last.section, last.volume, last.weight, last.cutoff}), lastLine);
}

// The profile's labels keep the volume and name the weight, which is what overflowed.
void tst_TotalsOverflow::drawProdNamesTheWeight() {
    ShapeRow r;
    r.section_no = 1;
    r.cavity = QStringLiteral("A");
    r.code = QStringLiteral("C");
    r.d1 = 20;
    r.height = 30;
    r.volume = 9428.57;
    const std::optional<ProfileDrawing> d = Draw_Prod({{r}, 7.29e37});
    QVERIFY(d);
    QCOMPARE(d->volumeText, QStringLiteral("9428.57"));
    QVERIFY(d->weightText.isEmpty());
    QVERIFY2(d->problem.contains(QStringLiteral(
                 "The station's total weight (volume x density) is too large to be shown.")),
             qPrintable(d->problem));
    QVERIFY(!d->problem.contains(QStringLiteral("volume is too large")));
    QCOMPARE(d->groups.size(), 1);
    QVERIFY(!d->groups.first().weight);
    // The profile itself is drawn.
    QVERIFY(d->primitives.size() > 2);
}

QTEST_APPLESS_MAIN(tst_TotalsOverflow)
#include "tst_TotalsOverflow.moc"
