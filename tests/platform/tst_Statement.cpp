// The program's statements against Qt's own on the same connection: a value written by either
// reads back the same by both; failures carry SQLite's message and show when the statement runs;
// and the driver's SQLite is checked to be the program's.
#include "platform/core/AppError.h"
#include "platform/core/Database.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

class tst_Statement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void valuesMatchTheConnection_data();
    void valuesMatchTheConnection();
    void readsRowsInOrder();
    void writesJoinTheConnectionsTransaction();
    void countsWhatARunChanged();
    void failuresCarrySqlitesMessage();
    void aSecondStatementInTheTextIsRefused();
    void theDriverMustCallTheProgramsSqlite();

private:
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};

void tst_Statement::initTestCase() {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
    m_db.setDatabaseName(m_dir.filePath(QStringLiteral("t.db")));
    QVERIFY(m_db.open());
    database::exec(m_db, QStringLiteral("CREATE TABLE t (k INTEGER, v)"));
}

void tst_Statement::cleanupTestCase() {
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("direct"));
}

void tst_Statement::init() {
    database::exec(m_db, QStringLiteral("DELETE FROM t"));
}

void tst_Statement::valuesMatchTheConnection_data() {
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

void tst_Statement::valuesMatchTheConnection() {
    QFETCH(QVariant, value);
    QSqlQuery qt(m_db);
    QVERIFY(qt.prepare(QStringLiteral("INSERT INTO t VALUES (1, ?)")));
    qt.addBindValue(value);
    QVERIFY(qt.exec());
    database::exec(m_db, QStringLiteral("INSERT INTO t VALUES (2, ?)"), {value});

    // Stored alike...
    database::Statement stored =
        database::exec(m_db, QStringLiteral("SELECT typeof(v), quote(v) FROM t ORDER BY k"));
    QVERIFY(stored.next());
    const QString type = stored.value(0).toString();
    const QString quoted = stored.value(1).toString();
    QVERIFY(stored.next());
    QCOMPARE(stored.value(0).toString(), type);
    QCOMPARE(stored.value(1).toString(), quoted);

    // ... and read alike.
    QSqlQuery viaQt(m_db);
    QVERIFY(viaQt.exec(QStringLiteral("SELECT v FROM t ORDER BY k")));
    database::Statement direct = database::exec(m_db, QStringLiteral("SELECT v FROM t ORDER BY k"));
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
    QVERIFY(!direct.next()); // stays at its end
}

void tst_Statement::readsRowsInOrder() {
    database::Statement insert(m_db, QStringLiteral("INSERT INTO t VALUES (?, ?)"));
    for (int k : {3, 1, 2})
        insert.run({k, QStringLiteral("row %1").arg(k)});
    database::Statement select(m_db, QStringLiteral("SELECT k, v FROM t WHERE k >= ? ORDER BY k"));
    QVERIFY(!select.next());               // not run yet
    for (int pass = 0; pass < 2; ++pass) { // a statement can be run again
        select.run({2});
        QCOMPARE(select.columnCount(), 2);
        QStringList read;
        while (select.next())
            read << select.value(1).toString();
        QCOMPARE(read, QStringList({"row 2", "row 3"}));
    }
    select.run({2});
    QVERIFY(select.next());
    select.run({3}); // run again part-way through: starts afresh
    QVERIFY(select.next());
    QCOMPARE(select.value(0).toInt(), 3);
    QVERIFY(!select.next());
}

void tst_Statement::writesJoinTheConnectionsTransaction() {
    {
        database::Transaction t(m_db);
        database::exec(m_db, QStringLiteral("INSERT INTO t VALUES (1, 'x')"));
        // Rolled back with the transaction, as it is not committed.
    }
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM t")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

void tst_Statement::countsWhatARunChanged() {
    const database::Statement first =
        database::exec(m_db, QStringLiteral("INSERT INTO t VALUES (1, 'a')"));
    QCOMPARE(first.rowsAffected(), 1);
    const qint64 id =
        database::exec(m_db, QStringLiteral("INSERT INTO t VALUES (2, 'b')")).lastInsertId();
    QCOMPARE(first.lastInsertId() + 1, id);
    QCOMPARE(database::exec(m_db, QStringLiteral("UPDATE t SET v = 'c'")).rowsAffected(), 2);
    // A run that changes nothing says so, whatever the run before it changed.
    QCOMPARE(database::exec(m_db, QStringLiteral("DELETE FROM t WHERE k = 9")).rowsAffected(), 0);
    QCOMPARE(database::exec(m_db, QStringLiteral("SELECT * FROM t")).rowsAffected(), 0);
}

void tst_Statement::failuresCarrySqlitesMessage() {
    try {
        database::Statement(m_db, QStringLiteral("SELECT k FROM missing"));
        QFAIL("a statement on a missing table was prepared");
    } catch (const AppError& e) {
        QCOMPARE(e.description(), QStringLiteral("no such table: missing"));
    }
    database::exec(m_db, QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS t_k ON t (k)"));
    database::Statement insert(m_db, QStringLiteral("INSERT INTO t VALUES (?, 'v')"));
    insert.run({5});
    try {
        insert.run({5});
        QFAIL("a second row with the same key was written");
    } catch (const AppError& e) {
        QCOMPARE(e.number(), int(AppError::DatabaseError));
        QCOMPARE(e.description(), QStringLiteral("UNIQUE constraint failed: t.k"));
    }
    insert.run({6}); // the statement is usable after a failure
    database::exec(m_db, QStringLiteral("DROP INDEX t_k"));

    // A read fails when it runs, before any row is taken: a lock held by another connection.
    QSqlDatabase other =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(m_db.databaseName());
    other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    QVERIFY(other.open());
    database::exec(m_db, QStringLiteral("BEGIN EXCLUSIVE"));
    database::exec(m_db, QStringLiteral("INSERT INTO t VALUES (7, 'w')"));
    try {
        database::exec(other, QStringLiteral("SELECT count(*) FROM t"));
        QFAIL("a read under another connection's exclusive lock ran");
    } catch (const AppError& e) {
        QCOMPARE(e.description(), QStringLiteral("database is locked"));
    }
    database::exec(m_db, QStringLiteral("ROLLBACK"));
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

void tst_Statement::aSecondStatementInTheTextIsRefused() {
    try {
        database::exec(m_db, QStringLiteral("INSERT INTO t VALUES (1, 'a'); DELETE FROM t"));
        QFAIL("a text of two statements was run");
    } catch (const AppError& e) {
        QCOMPARE(e.description(),
                 QStringLiteral("Unable to execute multiple statements at a time"));
    }
    auto countOfRows = [this] {
        database::Statement count = database::exec(m_db, QStringLiteral("SELECT count(*) FROM t"));
        return count.next() ? count.value(0).toInt() : -1;
    };
    QCOMPARE(countOfRows(), 0); // not even the first one ran
    database::exec(m_db, QStringLiteral("INSERT INTO t VALUES (1, 'a');  \n")); // one, then blanks
    QCOMPARE(countOfRows(), 1);
}

void tst_Statement::theDriverMustCallTheProgramsSqlite() {
    database::checkDriverLibrary(m_db); // Qt's driver on this system uses the system SQLite
    QVERIFY(database::callsOurSqlite(m_db.driver()->metaObject()));
    // Qt Core calls no SQLite at all: a driver built that way would be refused.
    QVERIFY(!database::callsOurSqlite(&QObject::staticMetaObject));
}

QTEST_GUILESS_MAIN(tst_Statement)
#include "tst_Statement.moc"
