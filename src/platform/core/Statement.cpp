#include "platform/core/Statement.h"

#include "platform/core/AppError.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <dlfcn.h>
#include <sqlite3.h>

#include <utility>

namespace database {

namespace {

AppError sqliteError(sqlite3* db) {
    return {AppError::DatabaseError,
            QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(db)))};
}

sqlite3* handleOf(QSqlDatabase db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    sqlite3* const* access = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                                 ? static_cast<sqlite3* const*>(handle.constData())
                                 : nullptr;
    if (!access || !*access)
        throw AppError(AppError::DatabaseError, QStringLiteral("The database is not open."));
    return *access;
}

// Null as the Qt driver takes it: a null string or byte array is bound as NULL too.
bool isNullValue(const QVariant& v) {
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString*>(v.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(v.constData())->isNull();
    default:
        return false;
    }
}

bool isBlank(const char16_t* text) {
    for (; *text; ++text) {
        if (!QChar(*text).isSpace())
            return false;
    }
    return true;
}

QString libraryFileOf(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) && info.dli_fname ? QString::fromLocal8Bit(info.dli_fname)
                                                    : QStringLiteral("(unknown)");
}

} // namespace

Statement::Statement(QSqlDatabase db, const QString& sql) : m_db(handleOf(db)) {
    const void* tail = nullptr;
    if (sqlite3_prepare16_v2(m_db, sql.utf16(), int(sql.size() * sizeof(char16_t)), &m_statement,
                             &tail) != SQLITE_OK)
        fail();
    // As Qt's driver: one statement at a time, never a second one riding on the first.
    if (tail && !isBlank(static_cast<const char16_t*>(tail))) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        throw AppError(AppError::DatabaseError,
                       QStringLiteral("Unable to execute multiple statements at a time"));
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_statement);
}

Statement::Statement(Statement&& other) noexcept
    : m_db(other.m_db), m_statement(std::exchange(other.m_statement, nullptr)),
      m_rowWaiting(other.m_rowWaiting), m_rowsAffected(other.m_rowsAffected),
      m_lastInsertId(other.m_lastInsertId) {}

void Statement::fail() const {
    throw sqliteError(m_db);
}

void Statement::bind(const QVariantList& values) {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        const int at = i + 1;
        int result = SQLITE_OK;
        if (isNullValue(v)) {
            result = sqlite3_bind_null(m_statement, at);
        } else {
            // The types as the Qt driver binds them.
            switch (v.typeId()) {
            case QMetaType::Double:
            case QMetaType::Float:
                result = sqlite3_bind_double(m_statement, at, v.toDouble());
                break;
            case QMetaType::Int:
            case QMetaType::Bool:
            case QMetaType::UInt:
            case QMetaType::LongLong:
                result = sqlite3_bind_int64(m_statement, at, v.toLongLong());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                result = sqlite3_bind_blob(m_statement, at, bytes.constData(), int(bytes.size()),
                                           SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QString text = v.toString();
                result = sqlite3_bind_text16(m_statement, at, text.utf16(),
                                             int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (result != SQLITE_OK)
            fail();
    }
}

bool Statement::step() {
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE) {
        const AppError error = sqliteError(m_db);
        sqlite3_reset(m_statement);
        throw error;
    }
    // Reset at once: a finished statement holds no lock until the next run.
    sqlite3_reset(m_statement);
    return false;
}

Statement& Statement::run(const QVariantList& values) {
    m_rowWaiting = false;
    if (!m_statement) // a text of comments alone
        return *this;
    bind(values);
    const qint64 changesBefore = sqlite3_total_changes64(m_db);
    m_rowWaiting = step();
    m_rowsAffected = sqlite3_total_changes64(m_db) == changesBefore ? 0 : sqlite3_changes64(m_db);
    m_lastInsertId = sqlite3_last_insert_rowid(m_db);
    return *this;
}

bool Statement::next() {
    if (std::exchange(m_rowWaiting, false))
        return true;
    return m_statement && sqlite3_stmt_busy(m_statement) && step();
}

int Statement::columnCount() const {
    return m_statement ? sqlite3_column_count(m_statement) : 0;
}

QVariant Statement::value(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QString::fromUtf16(
            static_cast<const char16_t*>(sqlite3_column_text16(m_statement, column)),
            sqlite3_column_bytes16(m_statement, column) / qsizetype(sizeof(char16_t)));
    }
}

bool callsOurSqlite(const void* address) {
    Dl_info library{};
    if (!dladdr(address, &library) || !library.dli_fname)
        return false;
    // The library's own handle, with the libraries it links: where it finds SQLite.
    void* handle = dlopen(library.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        return false;
    const void* theirs = dlsym(handle, "sqlite3_libversion_number");
    dlclose(handle);
    const void* ours = reinterpret_cast<const void*>(&sqlite3_libversion_number);
    Dl_info theirLibrary{}, ourLibrary{};
    return theirs &&
           (theirs == ours || (dladdr(theirs, &theirLibrary) && dladdr(ours, &ourLibrary) &&
                               theirLibrary.dli_fbase == ourLibrary.dli_fbase));
}

void checkDriverLibrary(QSqlDatabase db) {
    const QSqlDriver* driver = db.driver();
    if (!driver)
        throw AppError(AppError::DatabaseError, QStringLiteral("The database is not open."));
    const void* driverCode = driver->metaObject();
    if (callsOurSqlite(driverCode))
        return;
    throw AppError(
        AppError::DatabaseError,
        QStringLiteral("Qt's SQLite driver (%1) does not use the SQLite library Tolvaster uses "
                       "(%2), so Tolvaster cannot read or write its database with it. Install "
                       "the Qt SQLite driver of your system's Qt packages.")
            .arg(libraryFileOf(driverCode),
                 libraryFileOf(reinterpret_cast<const void*>(&sqlite3_libversion_number))));
}

} // namespace database
