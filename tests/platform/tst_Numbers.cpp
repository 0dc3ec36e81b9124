// Typed numbers and the general format numbers are shown in.
#include "platform/core/Numbers.h"

#include "platform/core/AppError.h"

#include <QtTest>
#include <cfloat>
#include <cmath>
#include <limits>

using OptDouble = std::optional<double>;
Q_DECLARE_METATYPE(OptDouble)

namespace {

// Doubles compared exactly (QCOMPARE on doubles allows a relative difference).
QString exact(const OptDouble& v) {
    return v ? QString::number(*v, 'g', 17) : QStringLiteral("not a number");
}

} // namespace

class tst_Numbers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void parsePlain_data();
    void parsePlain();
    void beyondSingle_data();
    void beyondSingle();
    void general_data();
    void general();
    void generalSingle_data();
    void generalSingle();
    void fixed_data();
    void fixed();
    void fitting_data();
    void fitting();
    void fittingText_data();
    void fittingText();
    void single_data();
    void single();
    void toInt16_data();
    void toInt16();
    void toInt32_data();
    void toInt32();
};

void tst_Numbers::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptDouble>("expected");

    const OptDouble none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("blanks only") << "   " << none;
    QTest::newRow("lone point") << "." << none;
    QTest::newRow("two points") << "1.2.3" << none;
    QTest::newRow("two points in a row") << "1..2" << none;
    QTest::newRow("decimal comma") << "1,5" << none;
    QTest::newRow("thousands separator") << "1,000" << none;
    QTest::newRow("letters after digits") << "12abc" << none;
    QTest::newRow("exponent without digits") << "1e" << none;
    QTest::newRow("sign only") << "-" << none;
    QTest::newRow("blank between sign and digits") << "- 3" << none;
    QTest::newRow("blank inside the number") << "1 2" << none;
    QTest::newRow("hexadecimal") << "0x10" << none;
    QTest::newRow("inf") << "inf" << none;
    QTest::newRow("nan") << "nan" << none;
    QTest::newRow("overflows to infinity") << "1e999" << none;
    QTest::newRow("Arabic-Indic digits") << QString(QChar(0x661)) + QChar(0x662) << none;

    QTest::newRow("whole number") << "12" << OptDouble(12);
    QTest::newRow("decimal") << "12.75" << OptDouble(12.75);
    QTest::newRow("leading point") << ".5" << OptDouble(0.5);
    QTest::newRow("trailing point") << "5." << OptDouble(5);
    QTest::newRow("blanks around") << "  2.5 " << OptDouble(2.5);
    QTest::newRow("minus") << "-3.25" << OptDouble(-3.25);
    QTest::newRow("plus") << "+3" << OptDouble(3);
    QTest::newRow("exponent") << "1.5E+03" << OptDouble(1500);
    QTest::newRow("negative exponent") << "25e-2" << OptDouble(0.25);
    QTest::newRow("leading zeros") << "007" << OptDouble(7);
    QTest::newRow("one tenth is the nearest double") << "0.1" << OptDouble(0.1);
}

void tst_Numbers::parse() {
    QFETCH(QString, text);
    QFETCH(OptDouble, expected);
    QCOMPARE(exact(numbers::parse(text)), exact(expected));
}

// The grammar of a number box: no sign, no exponent.
void tst_Numbers::parsePlain_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptDouble>("expected");

    const OptDouble none;
    QTest::newRow("whole number") << "12" << OptDouble(12);
    QTest::newRow("leading point") << ".5" << OptDouble(0.5);
    QTest::newRow("trailing point") << "5." << OptDouble(5);
    QTest::newRow("blanks around") << " 2.5 " << OptDouble(2.5);
    QTest::newRow("lone point") << "." << none;
    QTest::newRow("two points") << "1.2.3" << none;
    QTest::newRow("minus") << "-3" << none;
    QTest::newRow("plus") << "+3" << none;
    QTest::newRow("exponent") << "2e1" << none;
    QTest::newRow("exponent form of a result") << "8.0230245E+20" << none;
    QTest::newRow("decimal comma") << "12,5" << none;
    QTest::newRow("too many digits for a double") << QString(400, QLatin1Char('9')) << none;
}

void tst_Numbers::parsePlain() {
    QFETCH(QString, text);
    QFETCH(OptDouble, expected);
    QCOMPARE(exact(numbers::parse(text, numbers::Grammar::Plain)), exact(expected));
}

// Numbers beyond what a single-precision value holds, however they are written; anything else
// (smaller numbers, text that is no number of the grammar) is not.
void tst_Numbers::beyondSingle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<bool>("beyond");

    const QString largestWhole = QStringLiteral("340282346638528859811704183484516925440");
    QTest::newRow("the largest single, every digit") << largestWhole << true << false;
    QTest::newRow("just beyond the largest single")
        << "340282347000000000000000000000000000000" << true << true;
    QTest::newRow("40 digits") << QStringLiteral("1") + QString(39, u'0') << true << true;
    QTest::newRow("50 digits") << QString(50, u'9') << true << true;
    QTest::newRow("400 digits: beyond a double too") << QString(400, u'9') << true << true;
    QTest::newRow("400 digits with a point")
        << QString(200, u'9') + "." + QString(200, u'9') << true << true;
    QTest::newRow("leading zeros do not count") << QString(60, u'0') + "12.5" << true << false;
    QTest::newRow("400 decimals below one") << "0." + QString(399, u'0') + "1" << true << false;
    QTest::newRow("exponent") << "1e39" << false << true;
    QTest::newRow("negative exponent form") << "-3.5E+38" << false << true;
    QTest::newRow("beyond a double") << "1e999" << false << true;
    QTest::newRow("tiny") << "1e-999" << false << false;
    QTest::newRow("3.4E+38 fits") << "3.4E+38" << false << false;
    QTest::newRow("exponent in a plain box is no number") << "1e39" << true << false;
    QTest::newRow("digits with a comma are no number") << QString(50, u'9') + ",5" << true << false;
    QTest::newRow("empty") << "" << true << false;
}

void tst_Numbers::beyondSingle() {
    QFETCH(QString, text);
    QFETCH(bool, plain);
    QFETCH(bool, beyond);
    const auto grammar = plain ? numbers::Grammar::Plain : numbers::Grammar::General;
    QCOMPARE(numbers::beyondSingle(text, grammar), beyond);
    // Whatever is beyond the single range is no single-precision number.
    if (beyond)
        QVERIFY(!numbers::parse(text, grammar) ||
                !numbers::singleIfFits(*numbers::parse(text, grammar)));
}

void tst_Numbers::general_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("whole") << 100.0 << "100";
    QTest::newRow("no trailing zeros") << 2.5 << "2.5";
    QTest::newRow("negative") << -0.75 << "-0.75";
    QTest::newRow("one third: 15 digits") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("sum noise hidden") << 0.1 + 0.2 << "0.3";
    QTest::newRow("22/7") << 22.0 / 7 << "3.14285714285714";
    QTest::newRow("15-digit whole number") << 123456789012345.0 << "123456789012345";
    QTest::newRow("large: exponent form") << 1e16 << "1E+16";
    QTest::newRow("18 digits rounded to 15") << 123456789012345678.0 << "1.23456789012346E+17";
    QTest::newRow("small: exponent form") << 1e-5 << "1E-05";
    QTest::newRow("small mantissa") << 2.5e-7 << "2.5E-07";
    QTest::newRow("small but fixed") << 0.0001 << "0.0001";
    QTest::newRow("not a number is never shown") << std::nan("") << "";
    QTest::newRow("infinity is never shown") << std::numeric_limits<double>::infinity() << "";
}

void tst_Numbers::general() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numbers::general(value), text);
}

void tst_Numbers::generalSingle_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("seven digits") << 12.727272727 << "12.72727";
    QTest::newRow("rounded up in the seventh digit") << 2.34567891 << "2.345679";
    QTest::newRow("one tenth without float noise") << 0.1 << "0.1";
    QTest::newRow("one third") << 1.0 / 3 << "0.3333333";
    QTest::newRow("whole") << 6500.0 << "6500";
    QTest::newRow("float step beyond 2^24") << 16777217.0 << "1.677722E+07";
    QTest::newRow("negative: 7 px in twips at 110 dpi") << -1440.0 / 110 * 7 << "-91.63636";
    QTest::newRow("not a number is never shown") << std::nan("") << "";
}

void tst_Numbers::generalSingle() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numbers::generalSingle(value), text);
}

namespace {

// One unit per character: the room is the number of characters that fit.
double characters(const QString& text) {
    return text.size();
}

} // namespace

void tst_Numbers::fixed_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    // Decimal ties that the raw double misses: 0.15 * 8.5 is stored as 1.27499999999999991.
    QTest::newRow("tie below in binary, up in decimal") << 0.15 * 8.5 << 2 << "1.28";
    QTest::newRow("exact binary tie rounds away from zero") << 5.625 << 2 << "5.63";
    QTest::newRow("negative tie away from zero") << -5.625 << 2 << "-5.63";
    QTest::newRow("1.005 (1.00499999999999989)") << 1.005 << 2 << "1.01";
    QTest::newRow("below the tie") << 2.6910 << 2 << "2.69";
    QTest::newRow("carry into a new digit") << 9.995 << 2 << "10.00";
    QTest::newRow("carry through the point") << 99.9999 << 2 << "100.00";
    QTest::newRow("padded with zeros") << 3.0 << 2 << "3.00";
    QTest::newRow("four decimals") << -0.025238 << 4 << "-0.0252";
    QTest::newRow("four decimals tie") << 0.00005 << 4 << "0.0001";
    QTest::newRow("small value below half a step") << 0.0049 << 2 << "0.00";
    QTest::newRow("negative rounding to zero has no sign") << -0.001 << 2 << "0.00";
    QTest::newRow("negative zero") << -0.0 << 2 << "0.00";
    QTest::newRow("no decimals") << 2.5 << 0 << "3";
    QTest::newRow("large value") << 123456789.125 << 2 << "123456789.13";
    QTest::newRow("beyond 15 digits: zeros") << 1e17 << 2 << "100000000000000000.00";
    QTest::newRow("not a number") << std::nan("") << 2 << "";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2 << "";
}

void tst_Numbers::fixed() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(numbers::fixed(value, decimals), text);
}

void tst_Numbers::fitting_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("room");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    const int general = numbers::kGeneral;

    const double height = 1.2345678901234567;
    QTest::newRow("fits: the general format") << height << 20.0 << general << "1.23456789012346";
    QTest::newRow("just fits") << height << 16.0 << general << "1.23456789012346";
    QTest::newRow("one character short") << height << 15.0 << general << "1.2345678901235";
    QTest::newRow("rounded up on the way") << height << 9.0 << general << "1.2345679";
    QTest::newRow("rounding drops a trailing zero") << 2.5049999 << 4.0 << general << "2.5";
    QTest::newRow("totals list: 2485.0841...") << 2485.084123456789 << 8.0 << general << "2485.084";
    QTest::newRow("whole part only") << 2485.084123456789 << 4.0 << general << "2485";
    QTest::newRow("rounded to a shorter whole number") << 2499.6 << 4.0 << general << "2500";
    QTest::newRow("negative: the sign takes its room")
        << -2485.084123456789 << 8.0 << general << "-2485.08";
    QTest::newRow("large: exponent form when shorter")
        << 123456789012.0 << 8.0 << general << "1.23E+11";
    QTest::newRow("small: exponent form") << 0.000012345678 << 8.0 << general << "1.23E-05";
    QTest::newRow("small: fixed digits when they fit")
        << 0.0012345678 << 6.0 << general << "0.0012";
    // Nothing fits: the narrowest rounding, never a cut text.
    QTest::newRow("no room: the narrowest text") << 2485.084123456789 << 2.0 << general << "2485";
    QTest::newRow("no room for a large number") << 123456789012.0 << 3.0 << general << "1E+11";
    QTest::newRow("zero") << 0.0 << 0.0 << general << "0";

    // Fixed formats keep their decimals while they fit and lose them by the same rule when they
    // do not, but never take the exponent form: once the whole part does not fit, the box names
    // the number too large.
    const double huge = 1e30;
    const QString tooLarge = numbers::kTooLargeToShow;
    QTest::newRow("0.00 that fits stays") << 12.5 << 8.0 << 2 << "12.50";
    QTest::newRow("0.0000 that fits stays") << 0.00005 << 6.0 << 4 << "0.0001";
    QTest::newRow("0.00 rounds to zero and fits") << 0.001 << 4.0 << 2 << "0.00";
    QTest::newRow("0.0000 of a tiny number loses decimals, not to the exponent form")
        << 0.000012345 << 3.0 << 4 << "0.0";
    QTest::newRow("0.00 loses its zeros first") << 1234567.5 << 9.0 << 2 << "1234567.5";
    QTest::newRow("0.00 loses decimals") << 1234567.456 << 9.0 << 2 << "1234567.5";
    QTest::newRow("0.00: whole part only") << 1234567.456 << 7.0 << 2 << "1234567";
    QTest::newRow("0.00: whole part one digit too long") << 12345678.4 << 7.0 << 2 << tooLarge;
    QTest::newRow("0.00: 1e30") << huge << 10.0 << 2 << tooLarge;
    QTest::newRow("0.0000: 1e30") << huge << 10.0 << 4 << tooLarge;
    QTest::newRow("general: 1e30") << huge << 10.0 << general << "1E+30";
    QTest::newRow("0.00: a cut-off load of 1.033493989E+39")
        << 1.033493989e39 << 14.0 << 2 << tooLarge;
    QTest::newRow("0 decimals: 1e30") << huge << 6.0 << 0 << tooLarge;
    QTest::newRow("0.00: negative huge") << -2.5e29 << 10.0 << 2 << tooLarge;
}

void tst_Numbers::fitting() {
    QFETCH(double, value);
    QFETCH(double, room);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(numbers::fitting(value, room, characters, decimals), text);
}

void tst_Numbers::fittingText_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("room");
    QTest::addColumn<bool>("fixedFormat");
    QTest::addColumn<QString>("text");

    QTest::newRow("fits as it is") << "5.086334E+07" << 12.0 << false << "5.086334E+07";
    QTest::newRow("single-precision exponent form, rounded")
        << "5.086334E+07" << 8.0 << false << "50863340";
    QTest::newRow("seven digits rounded") << "12.72727" << 5.0 << false << "12.73";
    QTest::newRow("not a number stays") << "Total" << 2.0 << false << "Total";
    QTest::newRow("empty stays") << "" << 0.0 << false << "";
    QTest::newRow("range: both ends lose digits together")
        << "3.75-4.75" << 7.0 << false << "3.8-4.8";
    QTest::newRow("range after leading blanks")
        << "    3.75-4.75" << 11.0 << false << "    3.8-4.8";
    QTest::newRow("range that fits stays") << "11-13" << 5.0 << false << "11-13";
    QTest::newRow("limit") << "<=0.615" << 5.0 << false << "<=0.6";
    QTest::newRow("range with too little room: narrowest") << "1.25-1.4" << 2.0 << false << "1-1";
    QTest::newRow("words stay") << "about 3.75" << 4.0 << false << "about 3.75";
    QTest::newRow("a range in words") << "3.75 to 4.75" << 10.0 << false << "3.8 to 4.8";
    QTest::newRow("alternatives") << "3.75 or 4.75" << 10.0 << false << "3.8 or 4.8";
    QTest::newRow("limit after a blank") << "<= 12.50" << 5.0 << false << "<= 13";
    QTest::newRow("a huge general text: exponent form")
        << "10000000150474700000000000000" << 14.0 << false << "1.00000002E+28";
    QTest::newRow("a huge general range")
        << "1000000000000000 to 2000000000000000" << 14.0 << false << "1E+15 to 2E+15";
    // A text in a fixed format never takes the exponent form.
    QTest::newRow("fixed: fits") << "12.50" << 5.0 << true << "12.50";
    QTest::newRow("fixed: loses decimals") << "1234.56" << 6.0 << true << "1234.6";
    QTest::newRow("fixed: a huge number is too large")
        << "10000000150474700000000000000.00" << 14.0 << true << numbers::kTooLargeToShow;
    QTest::newRow("fixed: a range loses decimals together")
        << "12.25 to 14.75" << 10.0 << true << "12 to 15";
    QTest::newRow("fixed: a huge range is too large")
        << "1000000000000000.00 to 2000000000000000.00" << 14.0 << true << numbers::kTooLargeToShow;
    QTest::newRow("fixed: a huge limit is too large")
        << "<= 1000000000000000.00" << 14.0 << true << numbers::kTooLargeToShow;
}

void tst_Numbers::fittingText() {
    QFETCH(QString, shown);
    QFETCH(double, room);
    QFETCH(bool, fixedFormat);
    QFETCH(QString, text);
    QCOMPARE(numbers::fittingText(shown, room, characters, fixedFormat), text);
}

void tst_Numbers::single_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<float>("expected");

    QTest::newRow("rounded to single") << 0.1 << true << 0.1f;
    QTest::newRow("negative") << -39.84 << true << -39.84f;
    QTest::newRow("largest single") << double(FLT_MAX) << true << FLT_MAX;
    QTest::newRow("most negative single") << -double(FLT_MAX) << true << -FLT_MAX;
    QTest::newRow("too large") << 1e39 << false << 0.0f;
    QTest::newRow("too small") << -1e39 << false << 0.0f;
    QTest::newRow("infinite") << HUGE_VAL << false << 0.0f;
    QTest::newRow("not a number") << std::nan("") << false << 0.0f;
}

// Both forms agree: the optional one is empty exactly where the other raises the overflow.
void tst_Numbers::single() {
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(float, expected);
    const std::optional<float> v = numbers::singleIfFits(value);
    QCOMPARE(v.has_value(), fits);
    if (fits) {
        QCOMPARE(*v, expected);
        QCOMPARE(numbers::single(value), expected);
    } else {
        QVERIFY_THROWS_EXCEPTION(AppError, numbers::single(value));
    }
}

void tst_Numbers::toInt16_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected"); // -99999: refused

    QTest::newRow("whole") << 3.0 << 3;
    QTest::newRow("rounds down") << 2.4 << 2;
    QTest::newRow("rounds up") << 2.6 << 3;
    QTest::newRow("half to even, down") << 2.5 << 2;
    QTest::newRow("half to even, up") << 3.5 << 4;
    QTest::newRow("negative half to even") << -2.5 << -2;
    QTest::newRow("largest") << 32767.4 << 32767;
    QTest::newRow("rounds past the largest") << 32767.5 << -99999;
    QTest::newRow("smallest") << -32768.0 << -32768;
    QTest::newRow("half below the smallest rounds to it") << -32768.5 << -32768;
    QTest::newRow("below the smallest") << -32769.0 << -99999;
    QTest::newRow("far too large") << 1e10 << -99999;
    QTest::newRow("not a number") << std::nan("") << -99999;
}

void tst_Numbers::toInt16() {
    QFETCH(double, value);
    QFETCH(int, expected);
    const auto v = numbers::toInt16(value);
    QCOMPARE(v ? int(*v) : -99999, expected);
}

void tst_Numbers::toInt32_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("expected"); // -99999: refused

    QTest::newRow("half to even, down") << 42.5 << qint64(42);
    QTest::newRow("half to even, up") << -43.5 << qint64(-44);
    QTest::newRow("largest") << 2147483647.4 << qint64(2147483647);
    QTest::newRow("rounds past the largest") << 2147483647.5 << qint64(-99999);
    QTest::newRow("smallest") << -2147483648.0 << qint64(-2147483648LL);
    QTest::newRow("infinite") << HUGE_VAL << qint64(-99999);
}

void tst_Numbers::toInt32() {
    QFETCH(double, value);
    QFETCH(qint64, expected);
    const auto v = numbers::toInt32(value);
    QCOMPARE(v ? qint64(*v) : qint64(-99999), expected);
}

QTEST_GUILESS_MAIN(tst_Numbers)
#include "tst_Numbers.moc"
