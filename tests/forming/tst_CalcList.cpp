// The calculation list in memory: inserting, deleting, selection, the open flags and the count
// of open forms, and the inputs a form hands back.
#include "forming/core/CalcList.h"

#include <QtTest>

using namespace forming;
using Outcome = CalcList::Outcome;

Q_DECLARE_METATYPE(CalcList::Outcome)

namespace {

// A stored row: its code, and its code again in v1 and sc5 so that moved rows can be told apart.
LoadRow storedRow(const QString& code) {
    LoadRow row;
    row[0] = code;
    row[1] = code + QStringLiteral("-v1");
    row[20] = code + QStringLiteral("-sc5");
    return row;
}

CalcList listOf(const QStringList& codes) {
    QList<LoadRow> rows;
    for (const QString& code : codes)
        rows << storedRow(code);
    CalcList list;
    list.load(rows);
    return list;
}

// The rows as "code" for a new row and "code*" for a stored one whose values came along.
QStringList describe(const CalcList& list) {
    QStringList out;
    for (const LoadRow& row : list.rows()) {
        const bool stored =
            row[1] == row[0] + QStringLiteral("-v1") && row[20] == row[0] + QStringLiteral("-sc5");
        const bool empty =
            std::all_of(row.begin() + 1, row.end(), [](const QString& v) { return v.isEmpty(); });
        out << (stored ? row[0] + QLatin1Char('*') : empty ? row[0] : row[0] + QLatin1Char('?'));
    }
    return out;
}

} // namespace

class tst_CalcList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadSelectsTheBlankRow() {
        CalcList list = listOf({"cu", "oe"});
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.selected(), std::optional<int>(2));
        QCOMPARE(list.counter(), 0);
        QVERIFY(!list.hasUnsavedChanges());
        QVERIFY(list.isUsable());
        list.load({storedRow("cu")}, true);
        QVERIFY(list.hasUnsavedChanges());
    }

    // Each step is "insert <code>", "delete" or "select <position|none>"; the outcome is
    // that of the last step.
    void changes_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("selected"); // -1: none
        QTest::addColumn<Outcome>("last");

        QTest::newRow("empty list: a type becomes row 1")
            << QStringList{} << QStringList{"insert cu"} << QStringList{"cu"} << 1 << Outcome::Done;
        QTest::newRow("insert before row 2, which stays selected")
            << QStringList{"cu", "oe", "te"} << QStringList{"select 1", "insert pi"}
            << QStringList{"cu*", "pi", "oe*", "te*"} << 2 << Outcome::Done;
        QTest::newRow("the next insertion lands before it again, behind the first")
            << QStringList{"cu", "oe", "te"} << QStringList{"select 1", "insert pi", "insert tr"}
            << QStringList{"cu*", "pi", "tr", "oe*", "te*"} << 3 << Outcome::Done;
        QTest::newRow("blank row selected: appended in the order clicked")
            << QStringList{"cu"} << QStringList{"insert ob", "insert eb", "insert fb"}
            << QStringList{"cu*", "ob", "eb", "fb"} << 4 << Outcome::Done;
        QTest::newRow("insert before the first row")
            << QStringList{"cu", "oe"} << QStringList{"select 0", "insert su"}
            << QStringList{"su", "cu*", "oe*"} << 1 << Outcome::Done;
        QTest::newRow("no selection: nothing is added")
            << QStringList{"cu"} << QStringList{"select none", "insert oe"} << QStringList{"cu*"}
            << -1 << Outcome::Nothing;
        QTest::newRow("delete on the blank row removes nothing")
            << QStringList{"cu", "oe"} << QStringList{"delete"} << QStringList{"cu*", "oe*"} << 2
            << Outcome::Nothing;
        QTest::newRow("delete row 2 of 3 selects the new row 2")
            << QStringList{"cu", "oe", "te"} << QStringList{"select 1", "delete"}
            << QStringList{"cu*", "te*"} << 1 << Outcome::Done;
        QTest::newRow("delete the last row selects the blank row")
            << QStringList{"cu", "oe"} << QStringList{"select 1", "delete"} << QStringList{"cu*"}
            << 1 << Outcome::Done;
        QTest::newRow("delete without selection")
            << QStringList{"cu"} << QStringList{"select none", "delete"} << QStringList{"cu*"} << -1
            << Outcome::Nothing;
        QTest::newRow("a selection outside the list is no selection")
            << QStringList{"cu"} << QStringList{"select 5", "insert oe"} << QStringList{"cu*"} << -1
            << Outcome::Nothing;
        QTest::newRow("an unknown stored code moves along")
            << QStringList{"zz", "oe"} << QStringList{"select 0", "insert cu"}
            << QStringList{"cu", "zz*", "oe*"} << 1 << Outcome::Done;
    }
    void changes() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, steps);
        CalcList list = listOf(stored);
        std::optional<Outcome> last;
        for (const QString& step : steps) {
            const QStringList words = step.split(QLatin1Char(' '));
            if (words[0] == QLatin1String("insert")) {
                last = list.insert(words[1]);
            } else if (words[0] == QLatin1String("delete")) {
                last = list.deleteSelected();
            } else {
                list.select(words[1] == QLatin1String("none")
                                ? std::nullopt
                                : std::optional<int>(words[1].toInt()));
            }
        }
        QTEST(describe(list), "rows");
        QFETCH(int, selected);
        QCOMPARE(list.selected(), selected < 0 ? std::nullopt : std::optional<int>(selected));
        QTEST(*last, "last");
        QCOMPARE(list.hasUnsavedChanges(), *last == Outcome::Done);
    }

    void oneFormAtATime() {
        CalcList list = listOf({"cu", "oe", "te"});
        QCOMPARE(list.requestOpen(3), Outcome::Nothing); // the blank row
        QCOMPARE(list.requestOpen(-1), Outcome::Nothing);
        QCOMPARE(list.requestOpen(1), Outcome::Done);
        list.formOpened(2);
        QCOMPARE(list.counter(), 1);
        QVERIFY(list.isOpen(2));
        QCOMPARE(list.requestOpen(1), Outcome::FocusOpen);
        QCOMPARE(list.requestOpen(0), Outcome::OtherIsOpen);

        // While it is open the list cannot change, whatever is selected.
        list.select(3);
        QCOMPARE(list.insert(QStringLiteral("pi")), Outcome::Refused);
        list.select(0);
        QCOMPARE(list.deleteSelected(), Outcome::Refused);
        QCOMPARE(describe(list), (QStringList{"cu*", "oe*", "te*"}));
        QVERIFY(!list.hasUnsavedChanges());

        // Closing is counted once, however often it is reported; unknown rows count nothing.
        list.formClosed(2);
        list.formClosed(2);
        list.formClosed(7);
        QCOMPARE(list.counter(), 0);
        QVERIFY(!list.isOpen(2));
        QCOMPARE(list.requestOpen(0), Outcome::Done);
        QCOMPARE(list.deleteSelected(), Outcome::Done);
    }

    void storedInputsReplaceElementsOneToEight() {
        CalcList list = listOf({"cu", "oe"});
        OperationInputs inputs;
        for (int i = 0; i < kInputCount; ++i)
            inputs[i] = QString::number(i + 1);
        inputs[7] = QString();
        QVERIFY(list.storeInputs(2, inputs));
        const LoadRow& row = list.row(2);
        QCOMPARE(row[0], QStringLiteral("oe"));
        QCOMPARE(row[1], QStringLiteral("1"));
        QCOMPARE(row[7], QStringLiteral("7"));
        QCOMPARE(row[8], QString());
        QCOMPARE(row[20], QStringLiteral("oe-sc5")); // the die values stay
        QCOMPARE(list.row(1)[1], QStringLiteral("cu-v1"));
        QVERIFY(list.hasUnsavedChanges());

        list.markSaved();
        QVERIFY(list.storeInputs(2, inputs)); // the same inputs again change nothing
        QVERIFY(!list.hasUnsavedChanges());
        QVERIFY(!list.storeInputs(0, inputs));
        QVERIFY(!list.storeInputs(3, inputs));
    }

    void anUnreadableListDoesNothing() {
        CalcList list = listOf({"cu"});
        list.markUnreadable();
        QVERIFY(!list.isUsable());
        QCOMPARE(list.count(), 0);
        list.select(0);
        QCOMPARE(list.insert(QStringLiteral("cu")), Outcome::Nothing);
        QCOMPARE(list.requestOpen(0), Outcome::Nothing);
        QVERIFY(!list.storeInputs(1, {}));
        QVERIFY(!list.hasUnsavedChanges());
    }
};

QTEST_APPLESS_MAIN(tst_CalcList)
#include "tst_CalcList.moc"
