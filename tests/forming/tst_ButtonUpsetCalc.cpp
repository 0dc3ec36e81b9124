// The upsetting results against worked values and the textbook example, the guards that keep
// results empty, the first broken rule and the limit notes of a one-blow upset.
#include "FormingTestSupport.h"
#include "forming/core/ButtonUpsetCalc.h"

#include <QtTest>

using namespace forming;
using formingTest::kEmpty;

namespace {

ButtonUpsetInput input(const QString& code, const QString& d, const QString& h, const QString& D,
                       const QString& H, const QString& Hc = {}, int type = 0) {
    ButtonUpsetInput in;
    in.code = code;
    in.d = d;
    in.h = h;
    in.D = D;
    in.H = H;
    in.Hc = Hc;
    in.buttonType = type;
    in.material = formingTest::ex1();
    return in;
}

// The eight results in box order: strain, yield stress, D/H, upset ratio, upset rate, punch
// pressure, load, energy.
QList<std::optional<double>> boxes(const ButtonUpsetResult& r) {
    return {r.strain,    r.yieldStress,   r.ratio, r.upsetRatio,
            r.upsetRate, r.punchPressure, r.load,  r.energy};
}

const char* const kBoxNames[] = {"strain",     "yield stress",   "D / H", "upset ratio",
                                 "upset rate", "punch pressure", "load",  "energy"};

} // namespace

Q_DECLARE_METATYPE(forming::ButtonUpsetInput)

class tst_ButtonUpsetCalc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExamples_data();
    void workedExamples();
    void guards_data();
    void guards();
    void limitNotes_data();
    void limitNotes();
    void frictionIntegral_data();
    void frictionIntegral();
    void constantsFollowTheCode();
};

void tst_ButtonUpsetCalc::workedExamples_data() {
    QTest::addColumn<ButtonUpsetInput>("in");
    QTest::addColumn<QList<double>>("expected");

    const QList<double> ob{1.123930, 635.511, 2.153846, 2.5, 67.5, 828.315, 13.0023, 750.08};
    const QList<double> eb{1.049822, 626.900, 1.857143, 2.5, 65.0, 1184.303, 17.6750, 689.03};
    const QList<double> fb{1.203973, 644.315, 2.833333, 2.5, 70.0, 1551.511, 35.9105, 817.55};
    QTest::newRow("ob d 8, h 20, D 14, H 6.5") << input("ob", "8", "20", "14", "6.5") << ob;
    QTest::newRow("eb d 8, h 20, D 13 Hex, H 7, Hc 3.5")
        << input("eb", "8", "20", "13", "7", "3.5", 1) << eb;
    QTest::newRow("fb d 8, h 20, D 17, H 6, Hc 4") << input("fb", "8", "20", "17", "6", "4") << fb;
    // Hidden inputs are not read: the open button takes no Hc and no type, the flange bolt no
    // type; both are round.
    QTest::newRow("ob ignores Hc and a stored Square")
        << input("ob", "8", "20", "14", "6.5", "3", 2) << ob;
    QTest::newRow("fb ignores a stored Hex") << input("fb", "8", "20", "17", "6", "4", 1) << fb;

    // Groover's open-die forging example: a cylinder of 50 x 75 upset to 36 high (D from
    // constant volume), K 350, n 0.17; 1 467 422 N in the book with rounded intermediates.
    ButtonUpsetInput groover = input("ob", "50", "75", "72.169", "36");
    groover.material = MaterialValues{QStringLiteral("Groover"), 350, 0.17, 0, 0};
    QTest::newRow("Groover's textbook example")
        << groover
        << QList<double>{
               std::log(75.0 / 36), 283.823, 2.004694, 1.5, 52.0, 358.701, 149.625, 32228.8};
}

void tst_ButtonUpsetCalc::workedExamples() {
    QFETCH(ButtonUpsetInput, in);
    QFETCH(QList<double>, expected);
    const ButtonUpsetResult r = calculateButtonUpset(in);
    const QList<std::optional<double>> got = boxes(r);
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(formingTest::matches(got[i], expected[i]),
                 (QByteArray(kBoxNames[i]) + ": " + formingTest::describe(got[i], expected[i]))
                     .constData());
    QVERIFY(r.firstBrokenRule.isEmpty());
}

// Which boxes are filled, as letters in box order: S strain, Y yield stress, R D/H, U upset
// ratio, T upset rate, P punch pressure, L load, E energy.
void tst_ButtonUpsetCalc::guards_data() {
    QTest::addColumn<ButtonUpsetInput>("in");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QString>("message");

    const QString dRule = QStringLiteral("d > 0 is required");
    const QString hRule = QStringLiteral("h > 0 is required");
    const QString DRule = QStringLiteral("D > 0 is required");
    const QString HRule = QStringLiteral("H > 0 is required");
    const QString heightRule = QStringLiteral("H < h is required");
    const QString diameterRule = QStringLiteral("D > d is required");
    const QString HcRule = QStringLiteral("0 <= Hc < H is required");
    const QString materialRule = QStringLiteral("Material with K > 0 and n >= 0 is required");

    ButtonUpsetInput allEmpty = input("eb", "", "", "", "", "");
    allEmpty.material.reset();
    QTest::newRow("everything empty") << allEmpty << "" << dRule;
    QTest::newRow("d empty") << input("ob", "", "20", "14", "6.5") << "SYT" << dRule;
    QTest::newRow("d '.'") << input("ob", ".", "20", "14", "6.5") << "SYT" << dRule;
    QTest::newRow("h '0'") << input("ob", "8", "0", "14", "6.5") << "" << hRule;
    QTest::newRow("h '1.2.3'") << input("fb", "8", "1.2.3", "17", "6", "4") << "" << hRule;
    QTest::newRow("D empty") << input("ob", "8", "20", "", "6.5") << "SYT" << DRule;
    QTest::newRow("D beyond single precision")
        << input("ob", "8", "20", "9" + QString(40, QLatin1Char('9')), "6.5") << "SYT" << DRule;
    QTest::newRow("H '0'") << input("ob", "8", "20", "14", "0") << "" << HRule;
    QTest::newRow("H = h") << input("ob", "8", "20", "14", "20") << "" << heightRule;
    QTest::newRow("H > h") << input("eb", "8", "20", "13", "25", "3") << "" << heightRule;
    QTest::newRow("D = d") << input("ob", "8", "20", "8", "6.5") << "SYT" << diameterRule;
    QTest::newRow("D < d") << input("fb", "8", "20", "6", "6", "4") << "SYT" << diameterRule;

    // Hc: only the upset ratio reads neither Hc nor H.
    QTest::newRow("eb Hc empty") << input("eb", "8", "20", "13", "7", "") << "U" << HcRule;
    QTest::newRow("fb Hc '.'") << input("fb", "8", "20", "17", "6", ".") << "U" << HcRule;
    QTest::newRow("eb Hc = H") << input("eb", "8", "20", "13", "7", "7") << "U" << HcRule;
    QTest::newRow("fb Hc '0' is an open flange")
        << input("fb", "8", "20", "17", "6", "0") << "SYRUTPLE"
        << "";
    QTest::newRow("ob Hc garbage is not read")
        << input("ob", "8", "20", "14", "6.5", "1.2.3") << "SYRUTPLE"
        << "";

    ButtonUpsetInput noMaterial = input("ob", "8", "20", "14", "6.5");
    noMaterial.material.reset();
    QTest::newRow("no material") << noMaterial << "SRUT" << materialRule;
    ButtonUpsetInput nOne = input("eb", "8", "20", "13", "7", "3.5");
    nOne.material->n = 1.0;
    QTest::newRow("material with n = 1") << nOne << "SRUT" << materialRule;

    // The first broken rule wins, in the order d, h, D, H, H < h, D > d, Hc, material.
    ButtonUpsetInput several = input("fb", "", "20", "17", "25", "");
    several.material.reset();
    QTest::newRow("d, H < h, Hc and material broken: d first") << several << "" << dRule;
    QTest::newRow("D > d before Hc") << input("eb", "8", "20", "6", "7", "") << "" << diameterRule;
}

void tst_ButtonUpsetCalc::guards() {
    QFETCH(ButtonUpsetInput, in);
    QFETCH(QString, filled);
    QFETCH(QString, message);
    const ButtonUpsetResult r = calculateButtonUpset(in);
    const QString letters = QStringLiteral("SYRUTPLE");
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

void tst_ButtonUpsetCalc::limitNotes_data() {
    QTest::addColumn<ButtonUpsetInput>("in");
    QTest::addColumn<QString>("note");
    const QString lengthNote = QStringLiteral("h / d <= 2.5 is required");
    const QString diameterNote = QStringLiteral("D <= 2.5 x d is required");
    QTest::newRow("ob h/d 2.5 exactly") << input("ob", "8", "20", "14", "6.5") << "";
    QTest::newRow("ob h/d 3") << input("ob", "8", "24", "14", "6.5") << lengthNote;
    QTest::newRow("eb h/d 3") << input("eb", "8", "24", "13", "7", "3.5", 1) << lengthNote;
    QTest::newRow("ob D 2.75 d") << input("ob", "8", "20", "22", "6.5") << diameterNote;
    QTest::newRow("eb D 2.5 d exactly") << input("eb", "8", "20", "20", "7", "3.5") << "";
    QTest::newRow("h/d before D/d") << input("ob", "8", "24", "22", "6.5") << lengthNote;
    QTest::newRow("fb has no note") << input("fb", "8", "24", "22", "6", "4") << "";
    // The length note reads the upset ratio only: no material needed.
    ButtonUpsetInput noMaterial = input("ob", "8", "24", "14", "6.5");
    noMaterial.material.reset();
    QTest::newRow("ob h/d 3 without material") << noMaterial << lengthNote;
}

void tst_ButtonUpsetCalc::limitNotes() {
    QFETCH(ButtonUpsetInput, in);
    QFETCH(QString, note);
    const ButtonUpsetResult r = calculateButtonUpset(in);
    QCOMPARE(r.limitNote, note);
    if (!note.isEmpty())
        QVERIFY(r.upsetRatio.has_value()); // the results stay filled with a note
}

// The series against closed forms: n = 0 gives (e^1.5phi - 1)/1.5, n = 1 integrates by parts.
void tst_ButtonUpsetCalc::frictionIntegral_data() {
    QTest::addColumn<double>("phi");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("expected");
    auto nZero = [](double phi) { return std::expm1(1.5 * phi) / 1.5; };
    auto nOne = [](double phi) { return std::exp(1.5 * phi) * (phi / 1.5 - 1 / 2.25) + 1 / 2.25; };
    QTest::newRow("phi 0") << 0.0 << 0.2 << 0.0;
    QTest::newRow("n 0, phi 0.5") << 0.5 << 0.0 << nZero(0.5);
    QTest::newRow("n 0, phi 3") << 3.0 << 0.0 << nZero(3.0);
    QTest::newRow("n 1, phi 1.2") << 1.2 << 1.0 << nOne(1.2);
    QTest::newRow("worked example ob") << std::log(20 / 6.5) << 0.2 << 2.672051;
}

void tst_ButtonUpsetCalc::frictionIntegral() {
    QFETCH(double, phi);
    QFETCH(double, n);
    QFETCH(double, expected);
    const double got = upsetFrictionIntegral(phi, n);
    QVERIFY2(std::abs(got - expected) <= 1e-6 * std::abs(expected) + 1e-15,
             qPrintable(QString::number(got, 'g', 12)));
}

void tst_ButtonUpsetCalc::constantsFollowTheCode() {
    auto names = [](const ButtonUpsetResult& r) {
        return formingTest::constantNames(r.constantsUsed);
    };
    const QString enclosed = QStringLiteral("Constraint factor of the enclosed head");
    const QStringList ob = names(calculateButtonUpset(input("ob", "8", "20", "14", "6.5")));
    QVERIFY(ob.contains(QStringLiteral("Friction coefficient")));
    QVERIFY(!ob.contains(enclosed));
    const ButtonUpsetResult fb = calculateButtonUpset(input("fb", "8", "20", "17", "6", "4"));
    QVERIFY(fb.constantsUsed.contains(qMakePair(enclosed, QStringLiteral("2"))));
}

QTEST_APPLESS_MAIN(tst_ButtonUpsetCalc)
#include "tst_ButtonUpsetCalc.moc"
