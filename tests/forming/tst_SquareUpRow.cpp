// The square-up form's row: the restore rules of its first activation and the store-back.
#include "forming/core/SquareUpRow.h"

#include <QtTest>

using namespace forming;

namespace {

LoadRow rowOf(const QStringList& inputs) {
    LoadRow row;
    row[0] = QStringLiteral("su");
    for (int i = 0; i < inputs.size() && i < kInputCount; ++i)
        row[kFirstInput + i] = inputs[i];
    return row;
}

// The state the form has before the restore: C "2", the product's material, Round and Round,
// and a station number typed nowhere.
SquareUpFormState defaults() {
    SquareUpFormState s;
    s.material = QStringLiteral("C15C");
    return s;
}

} // namespace

Q_DECLARE_METATYPE(forming::SquareUpFormState)

class SquareUpRowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void restore_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<SquareUpFormState>("expected");
        SquareUpFormState s = defaults();
        QTest::newRow("only the code: the defaults") << QStringList{} << s;

        s = defaults();
        s.d = "10";
        s.D = "10.4";
        s.h = "15";
        s.C = "3";
        s.station = "2";
        s.material = "EX1";
        s.blankType = 1;
        QTest::newRow("every element")
            << QStringList{"10", "10.4", "15", "3", "2", "EX1", "1", "0"} << s;

        s = defaults();
        s.d = "10";
        QTest::newRow("empty C keeps 2, empty material keeps the product's")
            << QStringList{"10", "", "", "", "", "", "", ""} << s;

        s = defaults();
        s.dieSection = 1;
        QTest::newRow("Round blank in a Hex die")
            << QStringList{"", "", "", "", "", "", "0", "1"} << s;

        s = defaults();
        QTest::newRow("options outside their group keep Round")
            << QStringList{"", "", "", "", "", "", "2", "-1"} << s;
        QTest::newRow("options not exactly whole keep Round")
            << QStringList{"", "", "", "", "", "", "1.0", " 1"} << s;
    }
    void restore() {
        QFETCH(QStringList, inputs);
        QFETCH(SquareUpFormState, expected);
        QCOMPARE(restoreSquareUpState(rowOf(inputs), defaults()), expected);
    }

    // An empty station element empties a box that held a number; C keeps what it had.
    void emptyElementsEmptyTheStationNotC() {
        SquareUpFormState before = defaults();
        before.station = "4";
        before.C = "3.5";
        const SquareUpFormState s = restoreSquareUpState(rowOf({}), before);
        QVERIFY(s.station.isEmpty());
        QCOMPARE(s.C, QStringLiteral("3.5"));
    }

    // What closing stores restores to the same state.
    void storeRestoresTheSameState() {
        SquareUpFormState s = defaults();
        s.d = "10.";
        s.D = "1.2.3"; // stored as typed
        s.h = "";
        s.C = "4";
        s.station = "12";
        s.material = "Unobtainium";
        s.blankType = 1;
        s.dieSection = 1;
        const OperationInputs stored = storeSquareUpState(s);
        const OperationInputs expected{"10.", "1.2.3", "", "4", "12", "Unobtainium", "1", "1"};
        QCOMPARE(stored, expected);
        QCOMPARE(restoreSquareUpState(rowOf(QStringList(stored.begin(), stored.end())), defaults()),
                 s);
    }
};

QTEST_APPLESS_MAIN(SquareUpRowTest)
#include "tst_SquareUpRow.moc"
