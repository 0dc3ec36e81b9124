// The direct SQLite statement against the connection's own: a value written by either reads
// back the same by both, and failures carry SQLite's message.
#include "AppError.h"
#include "Database.h"
#include "SqliteStatement.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_SqliteStatement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void valuesMatchTheConnection_data();
    void valuesMatchTheConnection();
    void readsRowsInOrder();
    void writesJoinTheConnectionsTransaction();
    void failuresCarrySqlitesMessage();

private:
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};

void tst_SqliteStatement::initTestCase() {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
    m_db.setDatabaseName(m_dir.filePath(QStringLiteral("t.db")));
    QVERIFY(m_db.open());
    database::exec(m_db, QStringLiteral("CREATE TABLE t (k INTEGER, v)"));
}

void tst_SqliteStatement::cleanupTestCase() {
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("direct"));
}

void tst_SqliteStatement::init() {
    database::exec(m_db, QStringLiteral("DELETE FROM t"));
}

void tst_SqliteStatement::valuesMatchTheConnection_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("double") << QVariant(12.75);
    QTest::newRow("huge double") << QVariant(1e30);
    QTest::newRow("integer") << QVariant(qint64(1) << 40);
    QTest::newRow("int") << QVariant(7);
    QTest::newRow("bool") << QVariant(true);
    QTest::newRow("text") << QVariant(QStringLiteral("Ø 12,5 \"a\"; DROP TABLE t"));
    QTest::newRow("empty text") << QVariant(QString(""));
    QTest::newRow("null text") << QVariant(QString());
    QTest::newRow("null") << QVariant();
    QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01z", 3));
}

void tst_SqliteStatement::valuesMatchTheConnection() {
    QFETCH(QVariant, value);
    database::exec(m_db, QStringLiteral("INSERT INTO t VALUES (1, ?)"), {value});
    database::SqliteStatement(m_db, QStringLiteral("INSERT INTO t VALUES (2, ?)")).run({value});

    // Stored alike...
    QSqlQuery stored = database::exec(
        m_db, QStringLiteral("SELECT typeof(v), quote(v) FROM t ORDER BY k"));
    QVERIFY(stored.next());
    const QString type = stored.value(0).toString();
    const QString quoted = stored.value(1).toString();
    QVERIFY(stored.next());
    QCOMPARE(stored.value(0).toString(), type);
    QCOMPARE(stored.value(1).toString(), quoted);

    // ... and read alike.
    QSqlQuery viaQt = database::exec(m_db, QStringLiteral("SELECT v FROM t ORDER BY k"));
    database::SqliteStatement direct(m_db, QStringLiteral("SELECT v FROM t ORDER BY k"));
    direct.start({});
    for (int row = 0; row < 2; ++row) {
        QVERIFY(viaQt.next());
        QVERIFY(direct.next());
        QCOMPARE(direct.value(0).isNull(), viaQt.value(0).isNull());
        if (!viaQt.value(0).isNull()) {
            QCOMPARE(direct.value(0).typeId(), viaQt.value(0).typeId());
            QCOMPARE(direct.value(0), viaQt.value(0));
        }
    }
    QVERIFY(!direct.next());
}

void tst_SqliteStatement::readsRowsInOrder() {
    database::SqliteStatement insert(m_db, QStringLiteral("INSERT INTO t VALUES (?, ?)"));
    for (int k : {3, 1, 2})
        insert.run({k, QStringLiteral("row %1").arg(k)});
    database::SqliteStatement select(m_db,
                                     QStringLiteral("SELECT k, v FROM t WHERE k >= ? ORDER BY k"));
    for (int pass = 0; pass < 2; ++pass) { // a statement can be started again
        select.start({2});
        QStringList read;
        while (select.next())
            read << select.value(1).toString();
        QCOMPARE(read, QStringList({"row 2", "row 3"}));
    }
}

void tst_SqliteStatement::writesJoinTheConnectionsTransaction() {
    {
        database::Transaction t(m_db);
        database::SqliteStatement(m_db, QStringLiteral("INSERT INTO t VALUES (1, 'x')")).run({});
        // Rolled back with the transaction, as it is not committed.
    }
    QSqlQuery q = database::exec(m_db, QStringLiteral("SELECT count(*) FROM t"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

void tst_SqliteStatement::failuresCarrySqlitesMessage() {
    try {
        database::SqliteStatement(m_db, QStringLiteral("SELECT k FROM missing"));
        QFAIL("a statement on a missing table was prepared");
    } catch (const AppError& e) {
        QCOMPARE(e.description(), QStringLiteral("no such table: missing"));
    }
    database::exec(m_db, QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS t_k ON t (k)"));
    database::SqliteStatement insert(m_db, QStringLiteral("INSERT INTO t VALUES (?, 'v')"));
    insert.run({5});
    try {
        insert.run({5});
        QFAIL("a second row with the same key was written");
    } catch (const AppError& e) {
        QCOMPARE(e.description(), QStringLiteral("UNIQUE constraint failed: t.k"));
    }
    database::exec(m_db, QStringLiteral("DROP INDEX t_k"));
}

QTEST_GUILESS_MAIN(tst_SqliteStatement)
#include "tst_SqliteStatement.moc"
