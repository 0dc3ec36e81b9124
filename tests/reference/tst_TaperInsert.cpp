// The single taper insert: the recommended taper angle from L / D2 in single precision, and
// D21, D22 and H with their rules.
#include "reference/core/TaperAngleRule.h"
#include "reference/core/TaperInsertCalc.h"

#include <QtTest>
#include <cmath>

using namespace reference;

Q_DECLARE_METATYPE(reference::TaperInsertInput)

namespace {
// No band: the page leaves its recommendation as it is.
const QString kUnchanged = QStringLiteral("(unchanged)");
const QString kEmpty = QStringLiteral("(empty)");

QString shown(const std::optional<double>& v) {
    return v ? QString::number(*v, 'g', 10) : kEmpty;
}
} // namespace

class tst_TaperInsert : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void taperAngle_data() {
        QTest::addColumn<QString>("L");
        QTest::addColumn<QString>("D2");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, const char* l, const char* d2, const QString& band) {
            QTest::newRow(name) << QString::fromLatin1(l) << QString::fromLatin1(d2) << band;
        };
        // The bands, each with its upper bound.
        row("0.5 lower bound included", "2", "4", "6 - 8");
        row("0.75", "3", "4", "6 - 8");
        row("1", "4", "4", "5 - 6");
        row("1.25", "5", "4", "4 - 5");
        row("1.5", "6", "4", "3 - 4");
        row("1.75", "7", "4", "2");
        row("2", "8", "4", "1.5");
        row("2.1", "8.4", "4", "1");
        row("far above", "1000", "1", "1");
        // Single precision decides at the bounds.
        row("2.7/3.6 just above 0.75", "2.7", "3.6", "5 - 6");
        row("2.1/2.8 at 0.75", "2.1", "2.8", "6 - 8");
        row("2.7/1.8 at 1.5 rounds up", "2.7", "1.8", "2");
        row("2.1/1.4 at 1.5", "2.1", "1.4", "3 - 4");
        // Typing 7.5 with D2 = 10.
        row("typing 7", "7", "10", "6 - 8");
        row("typing 7.", "7.", "10", "6 - 8");
        row("typing 7.5", "7.5", "10", "6 - 8");
        row("leading point", ".5", ".5", "5 - 6");
        // No action.
        row("below 0.5", "1.9", "4", kUnchanged);
        row("L zero", "0", "4", kUnchanged);
        row("L empty", "", "4", kUnchanged);
        row("D2 empty", "4", "", kUnchanged);
        row("L lone point", ".", "4", kUnchanged);
        row("D2 lone point", "4", ".", kUnchanged);
        row("L two points", "1.2.3", "4", kUnchanged);
        row("D2 two points", "4", "1.2.3", kUnchanged);
        row("D2 zero", "4", "0", kUnchanged);
        row("D2 0.0", "4", "0.0", kUnchanged);
        row("D2 zero in single precision", "4", "0.000000000000000000000000000000000000000000001",
            kUnchanged);
        row("ratio beyond single precision", "300000000000000000000000000000000000000", "0.01",
            kUnchanged);
        row("L beyond single precision", "400000000000000000000000000000000000000", "4",
            kUnchanged);
    }
    void taperAngle() {
        QFETCH(QString, L);
        QFETCH(QString, D2);
        QFETCH(QString, expected);
        QCOMPARE(recommendedTaperAngle(L, D2).value_or(kUnchanged), expected);
    }

    void examples_data() {
        QTest::addColumn<TaperInsertInput>("input");
        QTest::addColumn<double>("D21");
        QTest::addColumn<double>("D22");
        QTest::addColumn<double>("H");
        QTest::addColumn<QString>("rule"); // a design check that the values do not stop
        // The insert widens from D2 at its front towards the back.
        QTest::newRow("D2 40, L 40, A 5, Z 0.16")
            << TaperInsertInput{{}, "40", {}, "40", "5", "0.16"} << 46.999093 << 39.84 << 0.914404
            << "";
        QTest::newRow("D2 30, L 60, A 1, Z 0.12")
            << TaperInsertInput{{}, "30", {}, "60", "1", "0.12"} << 32.094608 << 29.88 << 3.437398
            << "";
        // D1 35 leaves a wall at the insert's front; D4 47.5 lies just above D21.
        QTest::newRow("with D1 and D4 that hold")
            << TaperInsertInput{"35", "40", "47.5", "40", "5", "0.16"} << 46.999093 << 39.84
            << 0.914404 << "";
        // At a very small angle the set-off is longer than the insert: told, still shown.
        QTest::newRow("A 0.1: H 45.8 beyond L 40")
            << TaperInsertInput{{}, "40", {}, "40", "0.1", "0.16"} << 40.1396263 << 39.84 << 45.8366
            << "H < L is required";
    }
    void examples() {
        QFETCH(TaperInsertInput, input);
        QFETCH(double, D21);
        QFETCH(double, D22);
        QFETCH(double, H);
        QFETCH(QString, rule);
        const TaperInsertResult r = calculateTaperInsert(input);
        QVERIFY(r.D21 && r.D22 && r.H);
        QVERIFY2(std::abs(*r.D21 / D21 - 1) < 1e-4, qPrintable(shown(r.D21)));
        QVERIFY2(std::abs(*r.D22 / D22 - 1) < 1e-4, qPrintable(shown(r.D22)));
        QVERIFY2(std::abs(*r.H / H - 1) < 1e-4, qPrintable(shown(r.H)));
        QCOMPARE(r.firstBrokenRule, rule);
    }

    // Which results are filled and which rule a click shows.
    void rules_data() {
        QTest::addColumn<TaperInsertInput>("input");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("D21");
        QTest::addColumn<bool>("D22");
        QTest::addColumn<bool>("H");
        const QString a = QStringLiteral("0 < A\u00b0 < 45 is required");
        QTest::newRow("all empty")
            << TaperInsertInput{} << "D2 > 0 is required" << false << false << false;
        // Without a valid D2, Z < D2 cannot hold, and every result reads D2 or Z.
        QTest::newRow("D2 zero: nothing") << TaperInsertInput{{}, "0", {}, "40", "5", "0.16"}
                                          << "D2 > 0 is required" << false << false << false;
        QTest::newRow("D2 lone point") << TaperInsertInput{{}, ".", {}, "40", "5", "0.16"}
                                       << "D2 > 0 is required" << false << false << false;
        QTest::newRow("L empty: D22 and H") << TaperInsertInput{{}, "40", {}, "", "5", "0.16"}
                                            << "L > 0 is required" << false << true << true;
        QTest::newRow("A 45: D22 only")
            << TaperInsertInput{{}, "40", {}, "40", "45", "0.16"} << a << false << true << false;
        QTest::newRow("A 0: D22 only")
            << TaperInsertInput{{}, "40", {}, "40", "0", "0.16"} << a << false << true << false;
        QTest::newRow("A 1.2.3") << TaperInsertInput{{}, "40", {}, "40", "1.2.3", "0.16"} << a
                                 << false << true << false;
        QTest::newRow("Z empty: nothing") << TaperInsertInput{{}, "40", {}, "40", "5", ""}
                                          << "Z > 0 is required" << false << false << false;
        QTest::newRow("Z zero: nothing") << TaperInsertInput{{}, "40", {}, "40", "5", "0"}
                                         << "Z > 0 is required" << false << false << false;
        // An interference typed in the wrong unit ("12" for "0.12") leaves no case bore.
        const QString bore = QStringLiteral("Z < D2 is required");
        QTest::newRow("Z above D2: page empty")
            << TaperInsertInput{{}, "10", {}, "20", "5", "12"} << bore << false << false << false;
        QTest::newRow("Z equal to D2: page empty")
            << TaperInsertInput{{}, "12", {}, "20", "5", "12"} << bore << false << false << false;
        QTest::newRow("Z just below D2: shown")
            << TaperInsertInput{{}, "12", {}, "200", "5", "11.9"} << "Z <= 0.01 x D2 is required"
            << true << true << true;
        QTest::newRow("Z < D2 before the walls")
            << TaperInsertInput{"50", "40", "30", "40", "5", "40"} << bore << false << false
            << false;
        QTest::newRow("H beyond L, L empty: the length is told")
            << TaperInsertInput{{}, "40", {}, "", "0.1", "0.16"} << "L > 0 is required" << false
            << true << true;
        QTest::newRow("H beyond L after the back wall")
            << TaperInsertInput{{}, "40", "40.1", "40", "0.1", "0.16"} << "D21 < D4 is required"
            << true << true << true;
        QTest::newRow("H beyond L: results stay")
            << TaperInsertInput{{}, "12", {}, "40", "5", "11.9"} << "H < L is required" << true
            << true << true;
        QTest::newRow("D2 not above D1: results stay")
            << TaperInsertInput{"40", "40", {}, "40", "5", "0.16"} << "D2 > D1 is required" << true
            << true << true;
        QTest::newRow("D1 lone point") << TaperInsertInput{".", "40", {}, "40", "5", "0.16"}
                                       << "D2 > D1 is required" << true << true << true;
        QTest::newRow("D21 not below D4: results stay")
            << TaperInsertInput{{}, "40", "46.9", "40", "5", "0.16"} << "D21 < D4 is required"
            << true << true << true;
        QTest::newRow("D4 lone point") << TaperInsertInput{{}, "40", ".", "40", "5", "0.16"}
                                       << "D21 < D4 is required" << true << true << true;
        QTest::newRow("front wall checked before back wall")
            << TaperInsertInput{"41", "40", "45", "40", "5", "0.16"} << "D2 > D1 is required"
            << true << true << true;
        // An interference ten times too large ("1.6" for "0.16") leaves a bore but crushes the
        // insert: told after the other checks, the results stay. A Z typed at 1 % holds.
        const QString crushed = QStringLiteral("Z <= 0.01 x D2 is required");
        QTest::newRow("Z ten times too large")
            << TaperInsertInput{{}, "40", {}, "40", "5", "1.6"} << crushed << true << true << true;
        QTest::newRow("Z just above 1 %") << TaperInsertInput{{}, "40", {}, "40", "5", "0.4001"}
                                          << crushed << true << true << true;
        QTest::newRow("Z at 1 % of D2 40") << TaperInsertInput{{}, "40", {}, "40", "5", "0.4"}
                                           << QString() << true << true << true;
        QTest::newRow("Z at 1 % of D2 16.6") << TaperInsertInput{{}, "16.6", {}, "40", "5", "0.166"}
                                             << QString() << true << true << true;
        QTest::newRow("Z at 1 % of D2 0.7") << TaperInsertInput{{}, "0.7", {}, "4", "5", "0.007"}
                                            << QString() << true << true << true;
        QTest::newRow("H beyond L told before the interference")
            << TaperInsertInput{{}, "40", {}, "40", "0.1", "1.6"} << "H < L is required" << true
            << true << true;
        QTest::newRow("first rule wins") << TaperInsertInput{"50", "40", "30", "", "50", ""}
                                         << "L > 0 is required" << false << false << false;
    }
    void rules() {
        QFETCH(TaperInsertInput, input);
        QFETCH(QString, rule);
        QFETCH(bool, D21);
        QFETCH(bool, D22);
        QFETCH(bool, H);
        const TaperInsertResult r = calculateTaperInsert(input);
        QCOMPARE(r.firstBrokenRule, rule);
        QCOMPARE(r.D21.has_value(), D21);
        QCOMPARE(r.D22.has_value(), D22);
        QCOMPARE(r.H.has_value(), H);
        for (const auto& v : {r.D21, r.D22, r.H})
            QVERIFY(!v || std::isfinite(*v));
    }
};

QTEST_APPLESS_MAIN(tst_TaperInsert)
#include "tst_TaperInsert.moc"
