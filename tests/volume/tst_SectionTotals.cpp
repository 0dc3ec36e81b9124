/*
 * Checks how sheet rows are grouped into section lines and totals, both by the free function
 * Update_Total and by a SectionTotals object that keeps state between updates. Each `_data` slot
 * lists cases, and the slot of the same name runs them. linesOf and totalsOf flatten every result
 * into "|"-joined text, so a case compares plain strings, including the blanks left by missing
 * values. Errors, notices and absent totals are checked next to the text. The last test feeds a
 * series of edited sheets to one SectionTotals and requires each result to match a fresh
 * Update_Total run.
 */
#include "volume/core/SectionTotals.h"

#include <QtTest>

using namespace volume;

// Registers the row type with Qt's metatype system so that QTest can hold columns of Rows.
Q_DECLARE_METATYPE(volume::TotalsInputRow)

namespace {

using Rows = QList<TotalsInputRow>;
// Shorthand so that an empty cell reads as row(Null, 10) in the tables.
constexpr std::nullopt_t Null = std::nullopt;

// Section number first, volume second; either may be absent, as an empty cell on the sheet would
// be.
TotalsInputRow row(std::optional<double> section, std::optional<double> volume) {
    return {section, volume};
}

// A line as "section|volume|weight|cutoff".
QStringList linesOf(const TotalsResult& r) {
    // Blank fields join to adjacent bars, so a line with no cut-off reads "1|15|117.75|".
    QStringList out;
    for (const TotalsLine& l : r.lines)
        out << QStringList{l.section, l.volume, l.weight, l.cutoff}.join(QLatin1Char('|'));
    return out;
}

// "none" keeps an absent total apart from the zero total "0|0|0" that an empty sheet still gets.
QString totalsOf(const TotalsResult& r) {
    if (!r.totals)
        return QStringLiteral("none");
    return QStringList{r.totals->volume, r.totals->weight, r.totals->cutoff}.join(QLatin1Char('|'));
}

} // namespace

class TestSectionTotals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void totals_data();
    void totals();
    void missingProductValues_data();
    void missingProductValues();
    void stoppedByError_data();
    void stoppedByError();
    void editsGiveTheTotalsOfAFreshRun_data();
    void editsGiveTheTotalsOfAFreshRun();
};

// Density 7.85 and a wire of 10 unless a row says otherwise: weight = V x 7.85,
// cut-off = V x 28 / 2200.
void TestSectionTotals::totals_data() {
    // Each case gives the rows, the density, the expected lines in ascending section order, and
    // the expected totals.
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<double>("density");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("totals");

    // Section 1 sums 10 + 5 = 15, so its weight is 15 x 7.85 = 117.75 and its cut-off is 15 x 28 /
    // 2200 = 0.1909091 to seven significant digits; the total volume is 23.
    QTest::newRow("sections 1 1 2")
        << Rows{row(1, 10), row(1, 5), row(2, 8)} << 7.85
        << QStringList{"1|15|117.75|0.1909091", "2|8|62.8|0.1018182"} << "23|180.55|0.2927273";
    // With no rows there is no line, but the totals are still present and zero rather than absent.
    QTest::newRow("empty station: the total alone") << Rows{} << 7.85 << QStringList{} << "0|0|0";
    QTest::newRow("no row has a section number")
        << Rows{row(Null, 10), row(Null, 5)} << 7.85 << QStringList{} << "0|0|0";
    QTest::newRow("first section 3: no line for section 1")
        << Rows{row(3, 10)} << 7.85 << QStringList{"3|10|78.5|0.1272727"} << "10|78.5|0.1272727";
    QTest::newRow("section 2 typed first, then section 1 twice")
        << Rows{row(2, 8), row(1, 10), row(1, 5)} << 7.85
        << QStringList{"1|15|117.75|0.1909091", "2|8|62.8|0.1018182"} << "23|180.55|0.2927273";
    QTest::newRow("a section coming back joins its line")
        << Rows{row(1, 10), row(2, 8), row(1, 5)} << 7.85
        << QStringList{"1|15|117.75|0.1909091", "2|8|62.8|0.1018182"} << "23|180.55|0.2927273";
    // Sections sort numerically, so -1 comes before 3 and 3 before 12; the unnumbered row's 7 is
    // dropped, which makes the total 15 rather than 22.
    QTest::newRow("sections in ascending order, whatever the rows' order")
        << Rows{row(12, 1), row(3, 2), row(Null, 7), row(12, 3), row(-1, 4), row(3, 5)} << 1.0
        << QStringList{"-1|4|4|0.05090909", "3|7|7|0.08909091", "12|4|4|0.05090909"}
        << "15|15|0.1909091";
    QTest::newRow("rows without a section number are left out")
        << Rows{row(1, 10), row(Null, 1000), row(1, 5)} << 7.85
        << QStringList{"1|15|117.75|0.1909091"} << "15|117.75|0.1909091";
    // The empty volume adds nothing, so section 2 still sums to 4.
    QTest::newRow("an empty volume opens its group with 0")
        << Rows{row(1, 10), row(2, Null), row(2, 4)} << 7.85
        << QStringList{"1|10|78.5|0.1272727", "2|4|31.4|0.05090909"} << "14|109.9|0.1781818";
    // A section whose only volume is empty still gets a line, and that line is all zeros.
    QTest::newRow("an empty volume alone")
        << Rows{row(1, 10), row(2, Null)} << 7.85 << QStringList{"1|10|78.5|0.1272727", "2|0|0|0"}
        << "10|78.5|0.1272727";
    QTest::newRow("a cavity lowers its section")
        << Rows{row(1, 10), row(1, -4)} << 7.85 << QStringList{"1|6|47.1|0.07636364"}
        << "6|47.1|0.07636364";
    QTest::newRow("a section of cavities alone is negative")
        << Rows{row(1, -4)} << 7.85 << QStringList{"1|-4|-31.4|-0.05090909"}
        << "-4|-31.4|-0.05090909";
    // 1000 x 28 / 2200 = 12.72727, which shows the seven significant digits used for cut-offs.
    QTest::newRow("cut-off of 1000 with a wire of 10")
        << Rows{row(1, 1000)} << 1.0 << QStringList{"1|1000|1000|12.72727"} << "1000|1000|12.72727";
    QTest::newRow("the volume shows more digits than the total")
        << Rows{row(1, 1234567.891)} << 1.0 << QStringList{"1|1234567.891|1234568|15712.68"}
        << "1234568|1234568|15712.68";
    // Each line shows 10 / 3 as 3.333333, yet the total weight is 30 / 3 = 10 rather than 3 x
    // 3.333333 = 9.999999.
    QTest::newRow("totals round the exact sum once")
        << Rows{row(1, 10), row(2, 10), row(3, 10)} << 1.0 / 3
        << QStringList{"1|10|3.333333|0.1272727", "2|10|3.333333|0.1272727",
                       "3|10|3.333333|0.1272727"}
        << "30|10|0.3818182";
    // 6.68045837 is 6.6804585 in single precision, which would show as 6.680459.
    QTest::newRow("a weight rounded once, not through single precision")
        << Rows{row(1, 851013.8051)} << 7.85e-6 << QStringList{"1|851013.8051|6.680458|10831.08"}
        << "851013.8|6.680458|10831.08";
    // This is the upper end of the range; the neighbouring values 40000 and -32769 in
    // stoppedByError overflow.
    QTest::newRow("section 32767 is in range")
        << Rows{row(32767, 2)} << 1.0 << QStringList{"32767|2|2|0.02545455"} << "2|2|0.02545455";
}

void TestSectionTotals::totals() {
    QFETCH(Rows, rows);
    QFETCH(double, density);
    QFETCH(QStringList, lines);
    QFETCH(QString, totals);
    // The wire diameter is fixed at 10 and passed as a float; a clean case must raise neither an
    // error nor a notice.
    const TotalsResult r = Update_Total(rows, density, 10.0f);
    QVERIFY(!r.error);
    QVERIFY(!r.notice);
    QCOMPARE(linesOf(r), lines);
    QCOMPARE(totalsOf(r), totals);
}

void TestSectionTotals::missingProductValues_data() {
    // The same three rows are used every time, so only the missing product value decides which
    // columns go blank.
    QTest::addColumn<QVariant>("density");
    QTest::addColumn<float>("wire");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("totals");
    QTest::addColumn<QString>("notice");

    QTest::newRow("wire diameter 0")
        << QVariant(7.85) << 0.0f << QStringList{"1|15|117.75|", "2|8|62.8|"} << "23|180.55|"
        << "The product has no bar/wire diameter: cut-off lengths are not shown.";
    QTest::newRow("no density") << QVariant() << 10.0f
                                << QStringList{"1|15||0.1909091", "2|8||0.1018182"}
                                << "23||0.2927273"
                                << "The product has no density: weights are not shown.";
    QTest::newRow("neither")
        << QVariant() << 0.0f << QStringList{"1|15||", "2|8||"} << "23||"
        << "The product has no density and no bar/wire diameter: weights and cut-off lengths are "
           "not shown.";
}

void TestSectionTotals::missingProductValues() {
    QFETCH(QVariant, density);
    QFETCH(float, wire);
    QFETCH(QStringList, lines);
    QFETCH(QString, totals);
    QFETCH(QString, notice);
    // An invalid QVariant stands for "no density" and becomes an empty optional before the call.
    const std::optional<double> d =
        density.isValid() ? std::optional<double>(density.toDouble()) : std::nullopt;
    const TotalsResult r = Update_Total(Rows{row(1, 10), row(1, 5), row(2, 8)}, d, wire);
    QVERIFY(!r.error);
    QCOMPARE(linesOf(r), lines);
    QCOMPARE(totalsOf(r), totals);
    // A missing product value does not stop the totals: the lines and totals are still checked,
    // and a notice comes with them.
    QVERIFY(r.notice);
    QCOMPARE(r.notice->text, notice);
    QCOMPARE(r.notice->title, QStringLiteral("Update Total"));
}

void TestSectionTotals::stoppedByError_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QVariant>("density");
    QTest::addColumn<float>("wire");
    QTest::addColumn<QStringList>("lines");

    // Once a section number overflows, even section 1's complete line is withheld.
    QTest::newRow("section 40000 overflows: no line is shown")
        << Rows{row(1, 10), row(40000, 5), row(40000, 1)} << QVariant(7.85) << 10.0f
        << QStringList{};
    QTest::newRow("section -32769 overflows")
        << Rows{row(-32769, 5)} << QVariant(7.85) << 10.0f << QStringList{};
    // Section 1's weight is 10 x 1e10 = 1E+11 and shows in full; in section 2, 1e300 x 1e10 only
    // keeps its volume text before the error.
    QTest::newRow("a weight beyond single precision keeps the cells before it")
        << Rows{row(1, 10), row(2, 1e300)} << QVariant(1e10) << 10.0f
        << QStringList{"1|10|1E+11|0.1272727", "2|1E+300||"};
    QTest::newRow("a volume text beyond single precision stops the totals")
        << Rows{row(1, 1e300)} << QVariant() << 0.0f << QStringList{"1|1E+300||"};
    // 1e308 + 1e308 is past the largest double, so even the volume text of section 1 is left
    // blank.
    QTest::newRow("volumes adding past the double range")
        << Rows{row(1, 1e308), row(1, 1e308)} << QVariant() << 0.0f << QStringList{"1|||"};
}

void TestSectionTotals::stoppedByError() {
    QFETCH(Rows, rows);
    QFETCH(QVariant, density);
    QFETCH(float, wire);
    QFETCH(QStringList, lines);
    const std::optional<double> d =
        density.isValid() ? std::optional<double>(density.toDouble()) : std::nullopt;
    const TotalsResult r = Update_Total(rows, d, wire);
    // Every case must stop with the Overflow error and with no totals, whatever lines came before.
    QVERIFY(r.error);
    QCOMPARE(r.error->number(), int(AppError::Overflow));
    QCOMPARE(linesOf(r), lines);
    QVERIFY(!r.totals);
}

// A sheet's totals computed again after each edit, with the lines of the previous run kept,
// are those of a run from scratch, errors included.
void TestSectionTotals::editsGiveTheTotalsOfAFreshRun_data() {
    // Each case is a series of sheets, applied in order to the same SectionTotals object.
    QTest::addColumn<QList<Rows>>("edits");
    const Rows start{row(1, 10), row(1, 5), row(2, 8), row(3, -2)};
    QTest::newRow("one volume changes, then changes back")
        << QList<Rows>{start, {row(1, 10), row(1, 6), row(2, 8), row(3, -2)}, start};
    QTest::newRow("a section number moves a row to another line")
        << QList<Rows>{start, {row(1, 10), row(2, 5), row(2, 8), row(3, -2)}};
    QTest::newRow("a line's volume reappears under another section")
        << QList<Rows>{start, {row(1, 10), row(1, 5), row(2, 15), row(3, 8)}};
    QTest::newRow("rows deleted down to none, then added")
        << QList<Rows>{start, {row(2, 8)}, {}, start};
    // 0.0 and -0.0 compare equal as doubles but give different texts, so a kept line must follow
    // the text and not only the value.
    QTest::newRow("zero and minus zero are different texts")
        << QList<Rows>{{row(1, 0.0)}, {row(1, -0.0)}, {row(1, 0.0)}};
    // A sheet that overflows by volume and another that overflows by section number sit between
    // good sheets; the kept state must recover each time.
    QTest::newRow("an overflow, then a sheet that adds up again") << QList<Rows>{
        start, {row(1, 1e300), row(2, 8)}, start, {row(1, 10), row(40000, 1)}, start};
}

void TestSectionTotals::editsGiveTheTotalsOfAFreshRun() {
    QFETCH(QList<Rows>, edits);
    // The three product settings give an ordinary run, a run whose density makes the 1e300 row
    // overflow in weight, and a run with both notices.
    for (const auto& [density, wire] :
         {std::pair<std::optional<double>, float>{7.85, 10.0f}, {1e10, 10.0f}, {Null, 0.0f}}) {
        // One object per setting, so the lines it keeps carry from one edit to the next.
        SectionTotals kept(density, wire);
        for (const Rows& rows : edits) {
            const TotalsResult again = kept.update(rows);
            const TotalsResult fresh = Update_Total(rows, density, wire);
            QCOMPARE(linesOf(again), linesOf(fresh));
            QCOMPARE(totalsOf(again), totalsOf(fresh));
            // Only the presence of an error or notice is compared, not its content.
            QCOMPARE(again.error.has_value(), fresh.error.has_value());
            QCOMPARE(again.notice.has_value(), fresh.notice.has_value());
        }
    }
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestSectionTotals)
#include "tst_SectionTotals.moc"
