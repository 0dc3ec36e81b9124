// The product's mid-upset row in LOAD_PRESS: read only when there is exactly one, written back
// (or inserted) in one transaction.
#include "TestDatabase.h"
#include "forming/core/MidUpsetRow.h"
#include "platform/core/AppError.h"
#include "platform/core/Database.h"

#include <QtTest>

using namespace forming;

namespace {

const QString kONeil = QStringLiteral("O'Neil");

void storeRaw(const QString& product, int srno, const QString& operation, const QVariant& v1,
              const QVariant& v2, const QString& dc1 = {}) {
    database::exec(database::main(),
                   QStringLiteral("INSERT INTO LOAD_PRESS (name, srno, operation, v1, v2, dc1) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   {product, srno, operation, v1, v2, dc1});
}

// "operation:v1:v2:dc1" of the product's srno-0 rows, in storage order.
QStringList rowsOutside(const QString& product) {
    database::Statement q =
        database::exec(database::main(),
                       QStringLiteral("SELECT operation, v1, v2, dc1 FROM LOAD_PRESS "
                                      "WHERE name = ? AND srno = 0 ORDER BY rowid"),
                       {product});
    QStringList out;
    while (q.next())
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        q.value(3).toString());
    return out;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<forming::MidUpsetInput>)

class MidUpsetRowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { testDatabase::openFresh(); }
    void cleanup() { testDatabase::close(); }

    void read_data() {
        QTest::addColumn<QStringList>("rows"); // operation:srno:v1:v2, "null" for Null
        QTest::addColumn<std::optional<MidUpsetInput>>("expected");
        QTest::newRow("none") << QStringList{} << std::optional<MidUpsetInput>();
        QTest::newRow("one") << QStringList{"mu:0:12.5:30"}
                             << std::optional<MidUpsetInput>({"12.5", "30"});
        QTest::newRow("two: none is the form's")
            << QStringList{"mu:0:12.5:30", "mu:0:10:20"} << std::optional<MidUpsetInput>();
        QTest::newRow("a Null h reads empty")
            << QStringList{"mu:0:12.5:null"} << std::optional<MidUpsetInput>({"12.5", ""});
        QTest::newRow("other srno-0 rows and list rows do not count")
            << QStringList{"oe:0:1:2", "mu:1:3:4", "mu:0:12.5:30"}
            << std::optional<MidUpsetInput>({"12.5", "30"});
    }
    void read() {
        QFETCH(QStringList, rows);
        QFETCH(std::optional<MidUpsetInput>, expected);
        for (const QString& r : rows) {
            const QStringList p = r.split(':');
            const auto value = [](const QString& t) { return t == "null" ? QVariant() : t; };
            storeRaw(kONeil, p[1].toInt(), p[0], value(p[2]), value(p[3]));
        }
        storeRaw(QStringLiteral("Other"), 0, QStringLiteral("mu"), "1", "2");
        QCOMPARE(MidUpsetRow().read(kONeil), expected);
    }

    void store_data() {
        QTest::addColumn<QStringList>("before"); // operation:v1:v2:dc1 of srno-0 rows
        QTest::addColumn<QStringList>("after");
        QTest::newRow("none: inserted, other columns empty")
            << QStringList{} << QStringList{"mu:12.5:30:"};
        QTest::newRow("one: updated, die values kept")
            << QStringList{"mu:1:2:40"} << QStringList{"mu:12.5:30:40"};
        QTest::newRow("two: both updated")
            << QStringList{"mu:1:2:40", "mu:3:4:"} << QStringList{"mu:12.5:30:40", "mu:12.5:30:"};
        QTest::newRow("another operation's row stays")
            << QStringList{"oe:1:2:40"} << QStringList{"oe:1:2:40", "mu:12.5:30:"};
    }
    void store() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        for (const QString& r : before) {
            const QStringList p = r.split(':');
            storeRaw(kONeil, 0, p[0], p[1], p[2], p[3]);
        }
        MidUpsetRow().store(kONeil, {"12.5", "30"});
        QCOMPARE(rowsOutside(kONeil), after);
        // With one row the form reads back what it wrote; several stay no one's.
        const bool single = before.filter(QStringLiteral("mu:")).size() <= 1;
        QCOMPARE(MidUpsetRow().read(kONeil),
                 single ? std::optional<MidUpsetInput>({"12.5", "30"}) : std::nullopt);
        // An inserted row holds empty texts, never Null.
        QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM LOAD_PRESS WHERE name "
                                                    "= ? AND operation = 'mu' AND sc5 IS NULL "
                                                    "AND v1 = '12.5' AND rowid > ?"),
                                     {kONeil, before.size()}),
                 0);
        QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM LOAD_PRESS WHERE name "
                                                    "= ? AND srno <> 0"),
                                     {kONeil}),
                 0);
    }

    // A write that fails part-way changes nothing: the count and the insert are one transaction.
    void failedWriteChangesNothing() {
        database::exec(database::main(),
                       QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON LOAD_PRESS "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QVERIFY_THROWS_EXCEPTION(AppError, MidUpsetRow().store(kONeil, {"12.5", "30"}));
        QCOMPARE(rowsOutside(kONeil), QStringList{});
        // The connection is usable again: the transaction was rolled back.
        database::exec(database::main(), QStringLiteral("DROP TRIGGER refuse"));
        MidUpsetRow().store(kONeil, {"1", "2"});
        QCOMPARE(rowsOutside(kONeil), QStringList{"mu:1:2:"});
    }
};

QTEST_GUILESS_MAIN(MidUpsetRowTest)
#include "tst_MidUpsetRow.moc"
