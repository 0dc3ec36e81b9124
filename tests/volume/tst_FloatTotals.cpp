#include "volume/core/FloatTotals.h"

#include <QtTest>

using namespace volume;

Q_DECLARE_METATYPE(volume::FloatInputRow)

namespace {

using Rows = QList<FloatInputRow>;
constexpr std::nullopt_t Null = std::nullopt;

FloatInputRow sum(std::optional<double> section, std::optional<double> volume) {
    return {section, volume};
}

// A row as "section|volume|weight".
QStringList rowsOf(const FloatTotalsResult& r) {
    QStringList out;
    for (const FloatRow& row : r.rows)
        out << QStringList{row.section, row.volume, row.weight}.join(QLatin1Char('|'));
    return out;
}

} // namespace

class TestFloatTotals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void table_data();
    void table();
};

void TestFloatTotals::table_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QVariant>("density");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("totalVolume");
    QTest::addColumn<QString>("totalWeight");

    QTest::newRow("solid 500 with cavity -100 sums to 400")
        << Rows{sum(1, 400)} << QVariant(7.85) << QStringList{"1|400|3140"} << "400"
        << "3140";
    QTest::newRow("sorted by section") << Rows{sum(3, 30), sum(1, 10), sum(2, 20)} << QVariant(2.0)
                                       << QStringList{"1|10|20", "2|20|40", "3|30|60"} << "60"
                                       << "120";
    QTest::newRow("rows without a section number come first")
        << Rows{sum(2, 20), sum(Null, 5)} << QVariant(2.0) << QStringList{"|5|10", "2|20|40"}
        << "25"
        << "50";
    QTest::newRow("a Null sum shows empty cells and adds nothing")
        << Rows{sum(1, Null), sum(2, 20)} << QVariant(2.0) << QStringList{"1||", "2|20|40"} << "20"
        << "40";
    QTest::newRow("no density leaves the weights empty")
        << Rows{sum(1, 10), sum(2, 20)} << QVariant() << QStringList{"1|10|", "2|20|"} << "30"
        << "";
    QTest::newRow("sums shown in single precision")
        << Rows{sum(1, 0.1 + 0.2), sum(2, 1234567.891)} << QVariant(1.0)
        << QStringList{"1|0.3|0.3", "2|1234568|1234568"} << "1234568"
        << "1234568";
    // The sums show as +-16777220 at 7 digits; the totals add the sums themselves.
    QTest::newRow("totals add the exact sums, then round")
        << Rows{sum(1, 16777217), sum(2, -16777216.5)} << QVariant(1.0)
        << QStringList{"1|1.677722E+07|1.677722E+07", "2|-1.677722E+07|-1.677722E+07"} << "0.5"
        << "0.5";
    // 6.68045837 is 6.6804585 in single precision, which would show as 6.680459.
    QTest::newRow("a weight rounded once, not through single precision")
        << Rows{sum(1, 851013.8051)} << QVariant(7.85e-6) << QStringList{"1|851013.8|6.680458"}
        << "851013.8"
        << "6.680458";
    QTest::newRow("a sum beyond single precision shows empty")
        << Rows{sum(1, 1e300), sum(2, 5)} << QVariant(1.0) << QStringList{"1||", "2|5|5"} << "5"
        << "5";
    QTest::newRow("no sections") << Rows{} << QVariant(1.0) << QStringList{} << "0"
                                 << "0";
}

void TestFloatTotals::table() {
    QFETCH(Rows, rows);
    QFETCH(QVariant, density);
    QFETCH(QStringList, expected);
    QFETCH(QString, totalVolume);
    QFETCH(QString, totalWeight);
    const std::optional<double> d =
        density.isValid() ? std::optional<double>(density.toDouble()) : std::nullopt;
    const FloatTotalsResult r = floatTotals(rows, d);
    QCOMPARE(rowsOf(r), expected);
    QCOMPARE(r.totalVolume, totalVolume);
    QCOMPARE(r.totalWeight, totalWeight);
}

QTEST_APPLESS_MAIN(TestFloatTotals)
#include "tst_FloatTotals.moc"
