// LOAD_PRESS: reading a product's list, writing it back in one piece, the rows outside the list.
#include "TestDatabase.h"
#include "forming/core/LoadPressRepository.h"
#include "platform/core/Database.h"

#include <QtTest>

using namespace forming;

namespace {

const QString kONeil = QStringLiteral("O'Neil");

LoadRow rowOf(const QString& code, const QString& v1 = {}, const QString& sc5 = {}) {
    LoadRow row;
    row[0] = code;
    row[1] = v1;
    row[20] = sc5;
    return row;
}

// Inserts a row as another program might have: any srno, any values (Null where not given).
void storeRaw(const QString& product, const QVariant& srno, const QString& operation,
              const QVariant& v1 = {}) {
    database::exec(database::main(),
                   QStringLiteral("INSERT INTO LOAD_PRESS (name, srno, operation, v1) "
                                  "VALUES (?, ?, ?, ?)"),
                   {product, srno, operation, v1});
}

// "srno:operation:v1" of every stored row of the product, in storage order.
QStringList stored(const QString& product) {
    database::Statement q = database::exec(
        database::main(),
        QStringLiteral("SELECT srno, operation, v1, sc5, v8 IS NULL FROM LOAD_PRESS WHERE name = ? "
                       "ORDER BY rowid"),
        {product});
    QStringList out;
    while (q.next()) {
        QString text =
            QStringLiteral("%1:%2:%3")
                .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        if (!q.value(3).toString().isEmpty())
            text += QLatin1Char(':') + q.value(3).toString();
        if (q.value(4).toBool())
            text += QStringLiteral(":null");
        out << text;
    }
    return out;
}

QStringList codes(const QList<LoadRow>& rows) {
    QStringList out;
    for (const LoadRow& r : rows)
        out << r[0] + QLatin1Char(':') + r[1];
    return out;
}

} // namespace

class tst_LoadPressRepository : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        testDatabase::openFresh();
        testDatabase::addProduct(kONeil);
        testDatabase::addProduct(QStringLiteral("Other"));
    }
    void cleanupTestCase() { testDatabase::close(); }

    void roundTripKeepsEveryElement() {
        LoadRow full;
        for (int i = 0; i < kLoadRowSize; ++i)
            full[i] = QStringLiteral("e%1").arg(i);
        full[0] = QStringLiteral("oe");
        full[5] = QStringLiteral("it's 12.5"); // a quote in a value
        const QList<LoadRow> list{rowOf("cu"), full, rowOf("pi", "3")};
        LoadPressRepository repo;
        repo.writeList(kONeil, list);

        const StoredList read = repo.list(kONeil);
        QCOMPARE(read.rows, list);
        QVERIFY(!read.renumbered);
        // Numbered 1 to N, absent values as empty text (never Null).
        QCOMPARE(stored(kONeil), (QStringList{"1:cu:", "2:oe:e1:e20", "3:pi:3"}));
        // The name is compared as the rest of the program compares product names.
        QCOMPARE(repo.list(QStringLiteral("o'neil")).rows.size(), 3);
        QVERIFY(repo.list(QStringLiteral("Other")).rows.isEmpty());
    }

    void writingReplacesOnlyTheProductsList() {
        storeRaw(kONeil, 0, QStringLiteral("mu"), QStringLiteral("mid"));
        storeRaw(kONeil, 1, QStringLiteral("cu"));
        storeRaw(kONeil, 2, QStringLiteral("oe"));
        storeRaw(kONeil, 0, QStringLiteral("oe"), QStringLiteral("die"));
        storeRaw(QStringLiteral("Other"), 1, QStringLiteral("tr"));
        LoadPressRepository repo;
        repo.writeList(kONeil, {rowOf("pi")});
        QCOMPARE(stored(kONeil), (QStringList{"0:mu:mid:null", "0:oe:die:null", "1:pi:"}));
        QCOMPARE(stored(QStringLiteral("Other")), QStringList{"1:tr::null"});
        QCOMPARE(codes(repo.rowsOutsideList(kONeil)), (QStringList{"mu:mid", "oe:die"}));
        QCOMPARE(codes(repo.list(kONeil).rows), QStringList{"pi:"});

        repo.writeList(kONeil, {});
        QCOMPARE(stored(kONeil), (QStringList{"0:mu:mid:null", "0:oe:die:null"}));
    }

    void storedNumbersAreOnlyAnOrder_data() {
        QTest::addColumn<QVariantList>("srnos");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("renumbered");
        QTest::newRow("1 to N") << QVariantList{1, 2, 3} << QStringList{"a:", "b:", "c:"} << false;
        QTest::newRow("stored out of order")
            << QVariantList{3, 1, 2} << QStringList{"b:", "c:", "a:"} << false;
        QTest::newRow("gaps") << QVariantList{2, 5, 9} << QStringList{"a:", "b:", "c:"} << true;
        QTest::newRow("duplicates keep their stored order")
            << QVariantList{1, 1, 2} << QStringList{"a:", "b:", "c:"} << true;
        QTest::newRow("srno 0 and negatives are not in the list")
            << QVariantList{-1, 0, 4} << QStringList{"c:"} << true;
        QTest::newRow("Null srno is not in the list")
            << QVariantList{QVariant(), 1, 2} << QStringList{"b:", "c:"} << false;
    }
    void storedNumbersAreOnlyAnOrder() {
        QFETCH(QVariantList, srnos);
        const QStringList ops{"a", "b", "c"};
        for (int i = 0; i < 3; ++i)
            storeRaw(kONeil, srnos[i], ops[i]);
        const StoredList read = LoadPressRepository().list(kONeil);
        QTEST(codes(read.rows), "rows");
        QTEST(read.renumbered, "renumbered");
    }

    void aFailedWriteLeavesTheStoredListWhole_data() {
        QTest::addColumn<QString>("breakIt");
        QTest::addColumn<QString>("mendIt");
        QTest::newRow("the 3rd insert fails")
            << "CREATE TRIGGER fail_third BEFORE INSERT ON LOAD_PRESS WHEN NEW.srno = 3 "
               "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END"
            << "DROP TRIGGER fail_third";
        QTest::newRow("read-only connection") << "PRAGMA query_only = ON"
                                              << "PRAGMA query_only = OFF";
    }
    void aFailedWriteLeavesTheStoredListWhole() {
        QFETCH(QString, breakIt);
        QFETCH(QString, mendIt);
        LoadPressRepository repo;
        repo.writeList(kONeil, {rowOf("cu", "1"), rowOf("oe", "2")});
        const QStringList before = stored(kONeil);
        database::exec(database::main(), breakIt);

        const QList<LoadRow> longer{rowOf("su"), rowOf("cu", "1"), rowOf("te"), rowOf("oe", "2")};
        bool thrown = false;
        try {
            repo.writeList(kONeil, longer);
        } catch (const AppError& e) {
            thrown = true;
            QCOMPARE(e.number(), int(AppError::DatabaseError));
            QVERIFY(!e.description().isEmpty());
        }
        QVERIFY(thrown);
        database::exec(database::main(), mendIt);
        QCOMPARE(stored(kONeil), before);

        // Nothing was left half done: the next write goes through whole.
        repo.writeList(kONeil, longer);
        QCOMPARE(repo.list(kONeil).rows, longer);
    }
};

QTEST_GUILESS_MAIN(tst_LoadPressRepository)
#include "tst_LoadPressRepository.moc"
