// The die values of a row: restore into the die forms' state, store back, and the product's
// own die row (srno 0) in LOAD_PRESS.
#include "TestDatabase.h"
#include "forming/core/DieRow.h"
#include "forming/core/DieValuesRepository.h"
#include "platform/core/Database.h"

#include <QtTest>

using namespace forming;

namespace {

const QString kONeil = QStringLiteral("O'Neil");

LoadRow rowWith(int first, const QStringList& values) {
    LoadRow row;
    row[0] = QStringLiteral("oe");
    putDieValues(row, first, values);
    return row;
}

void storeRaw(const QString& product, int srno, const QString& operation, const QVariant& dc1 = {},
              const QVariant& sc1 = {}) {
    database::exec(database::main(),
                   QStringLiteral("INSERT INTO LOAD_PRESS (name, srno, operation, dc1, sc1) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   {product, srno, operation, dc1, sc1});
}

// "srno:operation:dc1..dc7:sc1..sc5" of the product's rows in storage order.
QStringList stored(const QString& product) {
    database::Statement q = database::exec(
        database::main(),
        QStringLiteral("SELECT srno, operation, dc1, dc2, dc3, dc4, dc5, dc6, dc7, sc1, sc2, sc3, "
                       "sc4, sc5 FROM LOAD_PRESS WHERE name = ? ORDER BY rowid"),
        {product});
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < 14; ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("null") : q.value(i).toString());
        out << cells.join(QLatin1Char(':'));
    }
    return out;
}

} // namespace

class tst_DieRow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        testDatabase::openFresh();
        testDatabase::addProduct(kONeil);
        testDatabase::addProduct(QStringLiteral("Other"));
    }
    void cleanupTestCase() { testDatabase::close(); }

    // Each stored material element against the choice it leaves (current choices 1, 1, 1).
    void restoreMaterialIndex_data() {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("sleeve");
        QTest::addColumn<QString>("dieCase");
        QTest::addColumn<QList<int>>("chosen");
        QTest::newRow("exact within the groups") << "3"
                                                 << "2"
                                                 << "0" << QList<int>{3, 2, 0};
        QTest::newRow("empty keeps") << ""
                                     << ""
                                     << "" << QList<int>{1, 1, 1};
        QTest::newRow("beyond the group keeps") << "4"
                                                << "3"
                                                << "2" << QList<int>{1, 1, 1};
        QTest::newRow("not exact keeps") << "3.0"
                                         << " 2"
                                         << "0x1" << QList<int>{1, 1, 1};
        QTest::newRow("negative or text keeps") << "-1"
                                                << "abc"
                                                << "1e0" << QList<int>{1, 1, 1};
    }
    void restoreMaterialIndex() {
        QFETCH(QString, insert);
        QFETCH(QString, sleeve);
        QFETCH(QString, dieCase);
        QFETCH(QList<int>, chosen);
        const DoubleDieState current{"1", "2", "3", "4", 1, 1, 1};
        const DoubleDieState d = restoreDoubleDie(
            rowWith(kFirstDoubleDieElement, {"10", "17", "29", "50", insert, sleeve, dieCase}),
            current);
        QCOMPARE((QList<int>{d.insert, d.sleeve, d.dieCase}), chosen);
        QCOMPARE((QStringList{d.D1, d.D2, d.D3, d.D4}), (QStringList{"10", "17", "29", "50"}));

        const SingleDieState s =
            restoreSingleDie(rowWith(kFirstSingleDieElement, {"10", "22", "50", insert, dieCase}),
                             SingleDieState{"", "", "", 1, 1});
        QCOMPARE((QList<int>{s.insert, s.dieCase}), (QList<int>{chosen[0], chosen[2]}));
        QCOMPARE((QStringList{s.D1, s.D2, s.D4}), (QStringList{"10", "22", "50"}));
    }

    void restoreReadsItsOwnElementsAndNullAsEmpty() {
        LoadRow row;
        for (int i = 0; i < kLoadRowSize; ++i)
            row[i] = QStringLiteral("%1.5").arg(i);
        row[10] = QString(); // a Null D2
        row[17] = QString();
        QStringList unreadable;
        const DoubleDieState d = restoreDoubleDie(row, {"a", "b", "c", "d", 0, 0, 0}, &unreadable);
        QCOMPARE(d, (DoubleDieState{"9.5", "", "11.5", "12.5", 0, 0, 0}));
        QVERIFY(!d.D2.isNull());
        const SingleDieState s = restoreSingleDie(row, {"a", "b", "c", 0, 0}, &unreadable);
        QCOMPARE(s, (SingleDieState{"16.5", "", "18.5", 0, 0}));
        // A Null is no value: nothing was left out but the material indices, which are no
        // whole numbers.
        QCOMPARE(unreadable.size(), 5);
        for (const QString& line : unreadable)
            QVERIFY2(line.contains(QStringLiteral("Material: ")), qPrintable(line));
    }

    // Each stored value against what the restore shows and what it says it left out: a
    // diameter is shown as typed when the box could hold it; a material index only when it
    // names a choice; an empty element keeps the choice without a word.
    void unreadableValuesAreNamed_data() {
        QTest::addColumn<QStringList>("stored"); // dc1..dc7
        QTest::addColumn<QStringList>("shown");  // D1..D4, insert, sleeve, case
        QTest::addColumn<QStringList>("told");
        QTest::newRow("all readable")
            << QStringList{"10", "17.", ".5", "1.2.3", "3", "2", "1"}
            << QStringList{"10", "17.", ".5", "1.2.3", "3", "2", "1"} << QStringList{};
        QTest::newRow("empty elements")
            << QStringList{"", "", "", "", "", "", ""} << QStringList{"", "", "", "", "1", "1", "1"}
            << QStringList{};
        QTest::newRow("letters, sign, comma, exponent")
            << QStringList{"abc", "-5", "1,5", "1e3", "", "", ""}
            << QStringList{"", "", "", "", "1", "1", "1"}
            << QStringList{"D1: \"abc\" is not a number; the box is left empty.",
                           "D2: \"-5\" is not a number; the box is left empty.",
                           "D3: \"1,5\" is not a number; the box is left empty.",
                           "D4: \"1e3\" is not a number; the box is left empty."};
        QTest::newRow("indices beyond or not exact")
            << QStringList{"10", "", "", "", "9", "x", "1.0"}
            << QStringList{"10", "", "", "", "1", "1", "1"}
            << QStringList{"Insert (Nib) Material: \"9\" is none of the choices; \"Carbide "
                           "GT-40\" stays chosen.",
                           "Int. Sleeve Material: \"x\" is none of the choices; \"AISI D-2\" "
                           "stays chosen.",
                           "Die Case Material: \"1.0\" is none of the choices; \"AISI 4340 (En "
                           "24)\" stays chosen."};
    }
    void unreadableValuesAreNamed() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, told);
        QStringList unreadable;
        const DoubleDieState d = restoreDoubleDie(rowWith(kFirstDoubleDieElement, stored),
                                                  {"a", "b", "c", "d", 1, 1, 1}, &unreadable);
        QCOMPARE((QStringList{d.D1, d.D2, d.D3, d.D4, QString::number(d.insert),
                              QString::number(d.sleeve), QString::number(d.dieCase)}),
                 shown);
        QCOMPARE(unreadable, told);
    }

    void storeBackRoundTrips() {
        const DoubleDieState d{"10", "17.", ".5", "", 3, 2, 1};
        const QStringList dv = storeDoubleDie(d);
        QCOMPARE(dv, (QStringList{"10", "17.", ".5", "", "3", "2", "1"}));
        LoadRow row;
        putDieValues(row, kFirstDoubleDieElement, dv);
        const SingleDieState s{"6", "", "40", 2, 1};
        putDieValues(row, kFirstSingleDieElement, storeSingleDie(s));
        QCOMPARE(row[15], QStringLiteral("1"));
        QCOMPARE(row[16], QStringLiteral("6"));
        QCOMPARE(restoreDoubleDie(row), d);
        QCOMPARE(restoreSingleDie(row), s);
        QVERIFY(row[8].isEmpty() && row[0].isEmpty()); // nothing else touched
    }

    void rowZeroIsTheFirstByRowid() {
        DieValuesRepository repo;
        QVERIFY(!repo.readRowZero(kONeil));
        storeRaw(kONeil, 1, QStringLiteral("oe"), QStringLiteral("list"));
        storeRaw(QStringLiteral("Other"), 0, QStringLiteral("mu"), QStringLiteral("other"));
        QVERIFY(!repo.readRowZero(kONeil));
        storeRaw(kONeil, 0, QStringLiteral("mu"), QVariant(), QStringLiteral("first"));
        storeRaw(kONeil, 0, QStringLiteral("be"), QStringLiteral("second"));
        for (int i = 0; i < 3; ++i) { // the same row on every read
            const auto row = repo.readRowZero(QStringLiteral("o'neil"));
            QVERIFY(row);
            QCOMPARE((*row)[0], QStringLiteral("mu"));
            QCOMPARE((*row)[16], QStringLiteral("first"));
            QVERIFY((*row)[9].isEmpty()); // Null reads as empty
        }
    }

    void writeIntoTheFirstRowZero() {
        storeRaw(kONeil, 0, QStringLiteral("mu"), QStringLiteral("1"), QStringLiteral("s"));
        storeRaw(kONeil, 0, QStringLiteral("be"), QStringLiteral("2"));
        storeRaw(kONeil, 1, QStringLiteral("oe"), QStringLiteral("3"));
        DieValuesRepository repo;
        repo.writeDieValues(kONeil, kFirstDoubleDieElement,
                            storeDoubleDie({"10", "17", "29", "50", 3, 2, 1}));
        QCOMPARE(stored(kONeil),
                 (QStringList{"0:mu:10:17:29:50:3:2:1:s:null:null:null:null",
                              "0:be:2:null:null:null:null:null:null:null:null:null:null:null",
                              "1:oe:3:null:null:null:null:null:null:null:null:null:null:null"}));
        repo.writeDieValues(kONeil, kFirstSingleDieElement, storeSingleDie({"6", "", "40", 2, 1}));
        QCOMPARE(stored(kONeil).first(), QStringLiteral("0:mu:10:17:29:50:3:2:1:6::40:2:1"));
        QCOMPARE(restoreSingleDie(*repo.readRowZero(kONeil)),
                 (SingleDieState{"6", "", "40", 2, 1}));
    }

    void writeInsertsAMidUpsetRowWhenThereIsNone() {
        storeRaw(kONeil, 1, QStringLiteral("oe"), QStringLiteral("3"));
        DieValuesRepository repo;
        repo.writeDieValues(kONeil, kFirstSingleDieElement,
                            storeSingleDie({"6", "12", "40", 0, 1}));
        QCOMPARE(stored(kONeil),
                 (QStringList{"1:oe:3:null:null:null:null:null:null:null:null:null:null:null",
                              "0:mu::::::::6:12:40:0:1"}));
        QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM LOAD_PRESS WHERE "
                                                    "name = ? AND srno = 0"),
                                     {kONeil}),
                 1);
        // A second write goes into the same row.
        repo.writeDieValues(kONeil, kFirstDoubleDieElement,
                            storeDoubleDie({"10", "17", "29", "50", 0, 0, 0}));
        QCOMPARE(stored(kONeil).last(), QStringLiteral("0:mu:10:17:29:50:0:0:0:6:12:40:0:1"));
        QVERIFY(stored(QStringLiteral("Other")).isEmpty());
    }

    void writeOutsideTheDieElementsChangesNothing() {
        DieValuesRepository repo;
        QVERIFY_THROWS_EXCEPTION(AppError, repo.writeDieValues(kONeil, 8, {"x"}));
        QVERIFY_THROWS_EXCEPTION(AppError, repo.writeDieValues(kONeil, 19, {"1", "2", "3"}));
        QVERIFY(stored(kONeil).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_DieRow)
#include "tst_DieRow.moc"
