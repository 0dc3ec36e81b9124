#include "SqliteStatement.h"

#include "AppError.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace database {

namespace {

sqlite3* handleOf(QSqlDatabase db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw AppError(AppError::DatabaseError, QStringLiteral("The database is not open."));
    return *static_cast<sqlite3* const*>(handle.constData());
}

// Null as the Qt driver takes it: a null string or byte array is bound as NULL too.
bool isNullValue(const QVariant& v) {
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString: return static_cast<const QString*>(v.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray*>(v.constData())->isNull();
    default: return false;
    }
}

} // namespace

SqliteStatement::SqliteStatement(QSqlDatabase db, const QString& sql) : m_db(handleOf(db)) {
    if (sqlite3_prepare16_v2(m_db, sql.utf16(), int(sql.size() * sizeof(char16_t)), &m_statement,
                             nullptr) != SQLITE_OK)
        fail();
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_statement);
}

void SqliteStatement::fail() const {
    throw AppError(AppError::DatabaseError,
                   QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(m_db))));
}

void SqliteStatement::bind(const QVariantList& values) {
    sqlite3_reset(m_statement);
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

void SqliteStatement::run(const QVariantList& values) {
    bind(values);
    int result = sqlite3_step(m_statement);
    while (result == SQLITE_ROW)
        result = sqlite3_step(m_statement);
    if (result != SQLITE_DONE)
        fail();
    sqlite3_reset(m_statement);
}

void SqliteStatement::start(const QVariantList& values) {
    bind(values);
}

bool SqliteStatement::next() {
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        fail();
    return false;
}

QVariant SqliteStatement::value(int column) const {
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

} // namespace database
