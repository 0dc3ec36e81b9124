#include "TestDatabase.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Database.h"
#include "workbench/core/MainDatabase.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace testDatabase {

namespace {

// A new main database made once per test program from the schema and seed scripts; every
// fresh database is a copy of it, which is many times quicker than running the scripts again.
QString seededTemplate() {
    static QTemporaryDir dir;
    static const QString path = [] {
        if (!dir.isValid())
            qFatal("no folder for the template database: %s", qPrintable(dir.errorString()));
        const QString file = dir.filePath(QStringLiteral("template.db"));
        const QString connection = QStringLiteral("testDatabaseTemplate");
        database::open(connection, file, mainDatabase::schema()).close();
        QSqlDatabase::removeDatabase(connection);
        return file;
    }();
    return path;
}

} // namespace

QSqlDatabase openFresh() {
    close();
    const QString file = mainDatabase::filePath();
    QFile::remove(file);
    if (!QFile::copy(seededTemplate(), file))
        qFatal("cannot copy the template database to %s", qPrintable(file));
    QSqlDatabase db = mainDatabase::open();
    // A test's database is thrown away afterwards: its commits need not wait for the disk,
    // which under load took most of the time of the tests that write a row at a time.
    database::exec(db, QStringLiteral("PRAGMA synchronous = OFF"));
    return db;
}

void close() {
    mainDatabase::close();
}

QSqlDatabase reopenReadOnly() {
    close();
    return database::open(database::kMain, mainDatabase::filePath(), mainDatabase::schema(), true);
}

void addProduct(const QString& name, int stations, int eqStation, double density, double wireDia,
                const QString& material) {
    database::exec(database::main(),
                   QStringLiteral("INSERT INTO product_data (name, no_of_stations, "
                                  "equalizing_station, density, wire_dia, material) VALUES "
                                  "(?, ?, ?, ?, ?, ?)"),
                   {name, stations, eqStation, density, wireDia, material});
}

void addSquareSection(const QString& product) {
    database::exec(database::main(),
                   QStringLiteral("INSERT INTO shape_data (name, station, section_no, cavity, "
                                  "code, d1, height, volume) VALUES (?, 2, 1, 'A', 'S', 10, 10, "
                                  "1000)"),
                   {product});
}

int count(const QString& sql, const QVariantList& values) {
    database::Statement q = database::exec(database::main(), sql, values);
    return q.next() ? q.value(0).toInt() : -1;
}

namespace {

const QString kHolder = QStringLiteral("testDatabaseHolder");

int pragma(const char* name) {
    database::Statement q =
        database::exec(database::main(), QStringLiteral("PRAGMA %1").arg(QLatin1String(name)));
    return q.next() ? q.value(0).toInt() : 0;
}

void execOnHolder(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(kHolder));
    if (!q.exec(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

} // namespace

BlockedWrites::BlockedWrites(Reason reason) : m_reason(reason) {
    if (reason == Reason::Full) {
        database::exec(database::main(),
                       QStringLiteral("PRAGMA max_page_count = %1").arg(pragma("page_count")));
        return;
    }
    m_busyTimeout = pragma("busy_timeout");
    database::exec(database::main(), QStringLiteral("PRAGMA busy_timeout = 0"));
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kHolder);
    holder.setDatabaseName(database::main().databaseName());
    if (!holder.open())
        qFatal("cannot open a second connection: %s", qPrintable(holder.lastError().text()));
    execOnHolder(QStringLiteral("BEGIN IMMEDIATE"));
}

BlockedWrites::~BlockedWrites() {
    if (m_reason == Reason::Full) {
        database::exec(database::main(), QStringLiteral("PRAGMA max_page_count = 1073741823"));
        return;
    }
    execOnHolder(QStringLiteral("ROLLBACK"));
    QSqlDatabase::database(kHolder).close();
    QSqlDatabase::removeDatabase(kHolder);
    database::exec(database::main(), QStringLiteral("PRAGMA busy_timeout = %1").arg(m_busyTimeout));
}

} // namespace testDatabase
