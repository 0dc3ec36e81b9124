// The trimming and flange-trimming forms' row <-> state mapping: the restore of a first
// activation and what closing writes back.
#include "FormingTestSupport.h"
#include "forming/core/FlangeTrimmingRow.h"
#include "forming/core/TrimmingRow.h"

#include <QtTest>

using namespace forming;
using formingTest::makeRow;

Q_DECLARE_METATYPE(forming::TrimmingFormState)
Q_DECLARE_METATYPE(forming::FlangeTrimmingFormState)

namespace {

// The trimming form before its restore: W "1", the product's material, Round.
TrimmingFormState trimmingDefaults() {
    TrimmingFormState s;
    s.material = QStringLiteral("C15C");
    return s;
}

TrimmingFormState trimmingState(const QString& d, const QString& D, const QString& F,
                                const QString& h, const QString& W, const QString& material,
                                int section) {
    return {d, D, F, h, W, material, section};
}

} // namespace

namespace QTest {
template <> char* toString(const TrimmingFormState& s) {
    return qstrdup(qPrintable(QStringLiteral("d '%1' D '%2' F '%3' h '%4' W '%5' mat '%6' sect %7")
                                  .arg(s.d, s.D, s.F, s.h, s.W, s.material)
                                  .arg(s.section)));
}
template <> char* toString(const FlangeTrimmingFormState& s) {
    return qstrdup(qPrintable(QStringLiteral("d '%1' D '%2' h '%3' H '%4' mat '%5' sect %6")
                                  .arg(s.d, s.D, s.h, s.H, s.material)
                                  .arg(s.section)));
}
} // namespace QTest

class tst_TrimmingRow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trimmingRestore_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<TrimmingFormState>("expected");
        QTest::newRow("a new row keeps every default")
            << QStringList{} << trimmingState("", "", "", "", "1", "C15C", 0);
        QTest::newRow("D-Shape shows F") << QStringList{"12", "13", "5", "", "", "4", "12"}
                                         << trimmingState("12", "13", "12", "5", "1", "C15C", 4);
        QTest::newRow("Square hides a stored F")
            << QStringList{"12", "13", "5", "0.5", "EX1", "2", "12"}
            << trimmingState("12", "13", "", "5", "0.5", "EX1", 2);
        QTest::newRow("W empty keeps 1") << QStringList{"13", "14.5", "6", "", "", "1"}
                                         << trimmingState("13", "14.5", "", "6", "1", "C15C", 1);
        QTest::newRow("section 7 keeps Round and no F")
            << QStringList{"13", "14.5", "6", "2", "", "7", "9"}
            << trimmingState("13", "14.5", "", "6", "2", "C15C", 0);
        QTest::newRow("section ' 4' is not exact")
            << QStringList{"13", "14.5", "6", "", "", " 4", "9"}
            << trimmingState("13", "14.5", "", "6", "1", "C15C", 0);
        QTest::newRow("section 4.0 is not exact")
            << QStringList{"13", "14.5", "6", "", "", "4.0", "9"}
            << trimmingState("13", "14.5", "", "6", "1", "C15C", 0);
        QTest::newRow("v8 is not read") << QStringList{"13", "14.5", "6", "", "", "3", "", "junk"}
                                        << trimmingState("13", "14.5", "", "6", "1", "C15C", 3);
    }
    void trimmingRestore() {
        QFETCH(QStringList, inputs);
        QFETCH(TrimmingFormState, expected);
        QCOMPARE(restoreTrimmingState(makeRow("tr", inputs), trimmingDefaults()), expected);
    }

    // What closing stores restores to the same state.
    void trimmingRoundTrip_data() {
        QTest::addColumn<TrimmingFormState>("state");
        QTest::newRow("D-Shape with F") << trimmingState("12", "13", "10", "5", "1.5", "EX1", 4);
        QTest::newRow("Bi-Hex, typed as is") << trimmingState("13.", ".", "", "6", "", "O'Neil", 3);
    }
    void trimmingRoundTrip() {
        QFETCH(TrimmingFormState, state);
        const OperationInputs stored = storeTrimmingState(state);
        QCOMPARE(stored[5], QString::number(state.section));
        QVERIFY(stored[7].isEmpty());
        LoadRow r;
        r[0] = QStringLiteral("tr");
        std::copy(stored.begin(), stored.end(), r.begin() + kFirstInput);
        TrimmingFormState expected = state;
        if (expected.W.isEmpty())
            expected.W = QStringLiteral("1"); // an emptied W opens with the default again
        QCOMPARE(restoreTrimmingState(r, trimmingDefaults()), expected);
    }

    void flangeRestore_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<FlangeTrimmingFormState>("expected");
        const FlangeTrimmingFormState fresh{"", "", "", "", "C15C", 0};
        QTest::newRow("a new row") << QStringList{} << fresh;
        QTest::newRow("Bi-Hex") << QStringList{"13", "17", "2", "8", "EX1", "1"}
                                << FlangeTrimmingFormState{"13", "17", "2", "8", "EX1", 1};
        QTest::newRow("section 2 is out of the group")
            << QStringList{"13", "17", "2", "8", "", "2"}
            << FlangeTrimmingFormState{"13", "17", "2", "8", "C15C", 0};
        QTest::newRow("v7 and v8 are not read")
            << QStringList{"13", "17", "2", "8", "", "", "4", "9"}
            << FlangeTrimmingFormState{"13", "17", "2", "8", "C15C", 0};
    }
    void flangeRestore() {
        QFETCH(QStringList, inputs);
        QFETCH(FlangeTrimmingFormState, expected);
        QCOMPARE(restoreFlangeTrimmingState(makeRow("tf", inputs),
                                            FlangeTrimmingFormState{{}, {}, {}, {}, "C15C", 0}),
                 expected);
    }

    void flangeStore() {
        const OperationInputs stored = storeFlangeTrimmingState({"13", "17.", "2", "8", "EX1", 1});
        const OperationInputs expected{"13", "17.", "2", "8", "EX1", "1", "", ""};
        QCOMPARE(stored, expected);
    }
};

QTEST_APPLESS_MAIN(tst_TrimmingRow)
#include "tst_TrimmingRow.moc"
