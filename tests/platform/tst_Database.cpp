// Opening a database file: a first start creates it; a file that is not ours is never touched.
#include "platform/core/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

const QString kConnection = QStringLiteral("test");
constexpr int kVersion = 3;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

int scalar(QSqlDatabase db, const QString& sql) {
    database::Statement q = database::exec(db, sql);
    return q.next() ? q.value(0).toInt() : -1;
}

// Makes a valid SQLite file through a connection of its own.
void makeSqliteFile(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString& s : statements)
            database::exec(db, s);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
}

} // namespace

class tst_Database : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void firstStartCreatesFileWithSchema_data();
    void firstStartCreatesFileWithSchema();
    void existingFileIsOpenedNotRecreated();
    void fileThatIsNotOursIsRefusedAndUntouched_data();
    void fileThatIsNotOursIsRefusedAndUntouched();
    void folderInPlaceOfFileIsRefused();
    void readOnlyOpenOfMissingFileCreatesNothing();
    void olderFileIsUpgradedStepByStepKeepingRows();
    void failedUpgradeLeavesFileAsItWas_data();
    void failedUpgradeLeavesFileAsItWas();
    void writabilityIsReported();
    void fileHeldByAnotherProgramIsToldInWords();

private:
    database::Schema schema() const;
    database::Schema upgradingSchema() const;
    void makeVersion1File();
    void closeConnection();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_Database::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("work.db"));
    // The create scripts: a table, then its seed rows.
    writeFile(m_dir->filePath(QStringLiteral("schema.sql")),
              "-- tables\n"
              "CREATE TABLE part (\n"
              "    name TEXT NOT NULL COLLATE NOCASE UNIQUE,\n"
              "    mass REAL\n"
              ");\n"
              "CREATE TABLE note (text TEXT);\n");
    writeFile(m_dir->filePath(QStringLiteral("seed.sql")),
              "INSERT INTO part (name, mass) VALUES ('bolt', 12.5);\n"
              "INSERT INTO part (name, mass) VALUES ('nut', 3);\n");
}

void tst_Database::cleanup() {
    closeConnection();
    if (m_dir)
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    m_dir.reset();
}

database::Schema tst_Database::schema() const {
    database::Schema s;
    s.version = kVersion;
    s.createFiles = {m_dir->filePath(QStringLiteral("schema.sql")),
                     m_dir->filePath(QStringLiteral("seed.sql"))};
    return s;
}

// Version 1 had no notes, a part table whose names were case-sensitive, and stock rows that
// refer to parts. Version 2 adds the notes; version 3 rebuilds the part table with names
// unique without regard to case and a colour filled from the notes of version 2.
database::Schema tst_Database::upgradingSchema() const {
    writeFile(m_dir->filePath(QStringLiteral("to2.sql")),
              "CREATE TABLE note (text TEXT);\n"
              "INSERT INTO note (text) VALUES ('grey');\n");
    writeFile(m_dir->filePath(QStringLiteral("to3.sql")),
              "CREATE TABLE part_new (\n"
              "    name TEXT NOT NULL COLLATE NOCASE UNIQUE,\n"
              "    mass REAL,\n"
              "    colour TEXT\n"
              ");\n"
              "INSERT INTO part_new (name, mass, colour)\n"
              "    SELECT name, mass, (SELECT text FROM note) FROM part;\n"
              "DROP TABLE part;\n"
              "ALTER TABLE part_new RENAME TO part;\n");
    database::Schema s = schema();
    s.upgrades = {{2, {m_dir->filePath(QStringLiteral("to2.sql"))}},
                  {3, {m_dir->filePath(QStringLiteral("to3.sql"))}}};
    return s;
}

void tst_Database::makeVersion1File() {
    makeSqliteFile(m_path,
                   {QStringLiteral("CREATE TABLE part (name TEXT NOT NULL UNIQUE, mass REAL)"),
                    QStringLiteral("CREATE TABLE stock (part TEXT NOT NULL REFERENCES part(name) "
                                   "ON DELETE CASCADE, count INTEGER)"),
                    QStringLiteral("INSERT INTO part VALUES ('bolt', 12.5), ('washer', 0.4)"),
                    QStringLiteral("INSERT INTO stock VALUES ('bolt', 100), ('washer', 7)"),
                    QStringLiteral("PRAGMA user_version = 1")});
}

void tst_Database::closeConnection() {
    {
        QSqlDatabase db = QSqlDatabase::database(kConnection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(kConnection);
}

void tst_Database::firstStartCreatesFileWithSchema_data() {
    QTest::addColumn<bool>("emptyFileThere");
    QTest::newRow("no file") << false;
    QTest::newRow("an empty file") << true;
}

void tst_Database::firstStartCreatesFileWithSchema() {
    QFETCH(bool, emptyFileThere);
    if (emptyFileThere)
        writeFile(m_path, {});
    QCOMPARE(QFile::exists(m_path), emptyFileThere);
    QSqlDatabase db = database::open(kConnection, m_path, schema());
    QVERIFY(db.isOpen());
    QVERIFY(QFile::exists(m_path));
    QCOMPARE(scalar(db, QStringLiteral("PRAGMA user_version")), kVersion);
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                       "AND name IN ('part', 'note')")),
             2);
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM part")), 2);
    // The schema's collation holds: names are unique without regard to case.
    QVERIFY_THROWS_EXCEPTION(
        AppError, database::exec(db, QStringLiteral("INSERT INTO part (name) VALUES ('BOLT')")));
}

void tst_Database::existingFileIsOpenedNotRecreated() {
    {
        QSqlDatabase db = database::open(kConnection, m_path, schema());
        database::exec(db, QStringLiteral("INSERT INTO part (name, mass) VALUES ('screw', 4)"));
        database::exec(db, QStringLiteral("DELETE FROM part WHERE name = 'nut'"));
    }
    closeConnection();

    QSqlDatabase db = database::open(kConnection, m_path, schema());
    // The user's rows are kept and the seed is not run again.
    database::Statement q =
        database::exec(db, QStringLiteral("SELECT name FROM part ORDER BY name"));
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    QCOMPARE(names, QStringList({QStringLiteral("bolt"), QStringLiteral("screw")}));
    QCOMPARE(scalar(db, QStringLiteral("PRAGMA user_version")), kVersion);
}

void tst_Database::fileThatIsNotOursIsRefusedAndUntouched_data() {
    QTest::addColumn<QString>("kind");

    QTest::newRow("text file") << "text";
    QTest::newRow("random bytes") << "random";
    QTest::newRow("SQLite header followed by garbage") << "bad body";
    QTest::newRow("another program's SQLite database") << "foreign";
    QTest::newRow("written by a newer version") << "newer";
    QTest::newRow("file without read permission") << "unreadable";
}

void tst_Database::fileThatIsNotOursIsRefusedAndUntouched() {
    QFETCH(QString, kind);

    if (kind == QLatin1String("text")) {
        writeFile(m_path, "Tolvaster products\nbolt;12.5\nnut;3\n");
    } else if (kind == QLatin1String("random")) {
        QByteArray bytes;
        quint32 x = 2463534242u;
        for (int i = 0; i < 8192; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            bytes.append(char(x & 0xff));
        }
        writeFile(m_path, bytes);
    } else if (kind == QLatin1String("bad body")) {
        QByteArray bytes("SQLite format 3\0", 16);
        bytes.append(QByteArray(4096 - 16, '\xA5'));
        writeFile(m_path, bytes);
    } else if (kind == QLatin1String("foreign")) {
        makeSqliteFile(m_path, {QStringLiteral("CREATE TABLE accounts (id INTEGER, owner TEXT)"),
                                QStringLiteral("INSERT INTO accounts VALUES (1, 'someone')")});
    } else if (kind == QLatin1String("newer")) {
        makeSqliteFile(m_path, {QStringLiteral("CREATE TABLE part (name TEXT, mass REAL, "
                                               "colour TEXT)"),
                                QStringLiteral("PRAGMA user_version = %1").arg(kVersion + 1)});
    } else if (kind == QLatin1String("unreadable")) {
        if (geteuid() == 0)
            QSKIP("the superuser reads every file");
        makeSqliteFile(m_path, {QStringLiteral("CREATE TABLE part (name TEXT)")});
        QVERIFY(QFile::setPermissions(m_path, QFile::WriteOwner));
    }
    const QByteArray before = [&] {
        if (kind != QLatin1String("unreadable"))
            return readAll(m_path);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        QByteArray b = readAll(m_path);
        QFile::setPermissions(m_path, QFile::WriteOwner);
        return b;
    }();
    QVERIFY(!before.isEmpty());
    const QDateTime modified = QFileInfo(m_path).lastModified();
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::Files);

    bool thrown = false;
    try {
        database::open(kConnection, m_path, schema());
    } catch (const AppError& e) {
        thrown = true;
        QVERIFY2(e.description().contains(m_path), qPrintable(e.description()));
        QVERIFY(e.boxText().startsWith(QStringLiteral("Error: ")));
    }
    QVERIFY2(thrown, "the file was opened as a database of ours");
    QVERIFY(!QSqlDatabase::database(kConnection, false).isOpen());

    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(readAll(m_path), before);
    QCOMPARE(QFileInfo(m_path).lastModified(), modified);
    // No journal or other file was left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), filesBefore);
}

void tst_Database::folderInPlaceOfFileIsRefused() {
    QVERIFY(QDir().mkpath(m_path));
    writeFile(m_path + QStringLiteral("/keep.txt"), "kept");
    bool thrown = false;
    try {
        database::open(kConnection, m_path, schema());
    } catch (const AppError& e) {
        thrown = true;
        QVERIFY2(e.description().contains(m_path), qPrintable(e.description()));
    }
    QVERIFY(thrown);
    QVERIFY(QFileInfo(m_path).isDir());
    QCOMPARE(QDir(m_path).entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("keep.txt")));
    QCOMPARE(readAll(m_path + QStringLiteral("/keep.txt")), QByteArray("kept"));
}

void tst_Database::readOnlyOpenOfMissingFileCreatesNothing() {
    bool thrown = false;
    try {
        database::open(kConnection, m_path, schema(), true);
    } catch (const AppError& e) {
        thrown = true;
        QVERIFY2(e.description().contains(m_path), qPrintable(e.description()));
    }
    QVERIFY(thrown);
    QVERIFY(!QFile::exists(m_path));
}

void tst_Database::olderFileIsUpgradedStepByStepKeepingRows() {
    makeVersion1File();
    {
        QSqlDatabase db = database::open(kConnection, m_path, upgradingSchema());
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA user_version")), kVersion);

        // The user's rows are all there, with what each step added; the seed was not run.
        database::Statement q = database::exec(
            db, QStringLiteral("SELECT p.name, p.mass, p.colour, s.count FROM part p "
                               "JOIN stock s ON s.part = p.name ORDER BY p.name"));
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString());
        QCOMPARE(rows, QStringList({QStringLiteral("bolt 12.5 grey 100"),
                                    QStringLiteral("washer 0.4 grey 7")}));
        // The rebuilt table holds the new rule, and foreign keys are enforced again.
        QVERIFY_THROWS_EXCEPTION(
            AppError,
            database::exec(db, QStringLiteral("INSERT INTO part (name) VALUES ('BOLT')")));
        QVERIFY_THROWS_EXCEPTION(
            AppError, database::exec(db, QStringLiteral("INSERT INTO stock VALUES ('nut', 1)")));
    }
    closeConnection();

    // An upgraded file opens again as it is.
    QCOMPARE(scalar(database::open(kConnection, m_path, upgradingSchema()),
                    QStringLiteral("SELECT count(*) FROM note")),
             1);
}

void tst_Database::failedUpgradeLeavesFileAsItWas_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");

    QTest::newRow("the last step fails halfway") << "bad step"
                                                 << "upgrade to version 3 failed";
    QTest::newRow("a step is not built in") << "missing step"
                                            << "version 3";
    QTest::newRow("opened read-only") << "read-only"
                                      << "cannot be written";
    QTest::newRow("file without write permission") << "0444"
                                                   << "cannot be written";
}

void tst_Database::failedUpgradeLeavesFileAsItWas() {
    QFETCH(QString, kind);
    QFETCH(QString, why);

    makeVersion1File();
    database::Schema s = upgradingSchema();
    bool readOnly = false;
    if (kind == QLatin1String("bad step")) {
        // Its first statements run; the error comes after them.
        writeFile(m_dir->filePath(QStringLiteral("to3.sql")), "UPDATE part SET mass = 0;\n"
                                                              "DELETE FROM stock;\n"
                                                              "INSERT INTO nowhere VALUES (1);\n");
    } else if (kind == QLatin1String("missing step")) {
        s.upgrades.removeLast();
    } else if (kind == QLatin1String("read-only")) {
        readOnly = true;
    } else if (kind == QLatin1String("0444")) {
        if (geteuid() == 0)
            QSKIP("the superuser writes every file");
        QVERIFY(
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    const QByteArray before = readAll(m_path);
    const QDateTime modified = QFileInfo(m_path).lastModified();
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::Files);

    bool thrown = false;
    try {
        database::open(kConnection, m_path, s, readOnly);
    } catch (const AppError& e) {
        thrown = true;
        QVERIFY2(e.description().contains(m_path), qPrintable(e.description()));
        QVERIFY2(e.description().contains(why), qPrintable(e.description()));
    }
    QVERIFY2(thrown, "the upgrade was reported as done");
    QVERIFY(!QSqlDatabase::database(kConnection, false).isOpen());
    QCOMPARE(readAll(m_path), before);
    QCOMPARE(QFileInfo(m_path).lastModified(), modified);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), filesBefore);

    // Once the cause is gone, the same file upgrades with all its rows.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    QSqlDatabase db = database::open(kConnection, m_path, upgradingSchema());
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM stock")), 2);
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM part WHERE mass > 0")), 2);
}

void tst_Database::writabilityIsReported() {
    QVERIFY(database::isWritable(database::open(kConnection, m_path, schema())));
    closeConnection();
    const QByteArray before = readAll(m_path);
    {
        QSqlDatabase db = database::open(kConnection, m_path, schema(), true);
        QVERIFY(!database::isWritable(db));
        // Asking changed nothing, and reading still works.
        QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM part")), 2);
    }
    closeConnection();
    QCOMPARE(readAll(m_path), before);

    // Held by another program for now: writable once it lets go.
    QSqlDatabase db = database::open(kConnection, m_path, schema());
    database::exec(db, QStringLiteral("PRAGMA busy_timeout = 0"));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(m_path);
        QVERIFY(other.open());
        database::exec(other, QStringLiteral("BEGIN IMMEDIATE"));
        QVERIFY(database::isWritable(db));
        database::exec(other, QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

// Another program holds the whole file (SQLite's exclusive lock): the start is refused in words
// that say what to do, after the usual wait for the lock.
void tst_Database::fileHeldByAnotherProgramIsToldInWords() {
    database::open(kConnection, m_path, schema());
    closeConnection();
    QString told;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(m_path);
        QVERIFY(other.open());
        database::exec(other, QStringLiteral("BEGIN EXCLUSIVE"));
        try {
            database::open(kConnection, m_path, schema());
        } catch (const AppError& e) {
            told = e.description();
        }
        database::exec(other, QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    QCOMPARE(told, QStringLiteral("The database file \"%1\" is being used by another program, so "
                                  "Tolvaster cannot open it. Close the other program (or wait "
                                  "until it has finished), then start Tolvaster again.")
                       .arg(m_path));
    // Once it has let go, the file opens as before.
    QVERIFY(database::open(kConnection, m_path, schema()).isOpen());
}

QTEST_GUILESS_MAIN(tst_Database)
#include "tst_Database.moc"
