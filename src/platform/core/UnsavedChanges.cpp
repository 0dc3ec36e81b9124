#include "platform/core/UnsavedChanges.h"

#include "platform/core/Database.h"
#include "platform/core/MessageService.h"

#include <sqlite3.h>

namespace {

QString capitalised(const QString& text) {
    return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

// SQLite's own text for a result code, as its messages carry it.
bool says(const AppError& e, int sqliteCode) {
    return e.description().contains(QString::fromUtf8(sqlite3_errstr(sqliteCode)),
                                    Qt::CaseInsensitive);
}

} // namespace

WriteFailure WriteFailure::of(const AppError& e, QSqlDatabase db) {
    return of(e, [&db] { return database::isWritable(db); });
}

WriteFailure WriteFailure::of(const AppError& e, const std::function<bool()>& isWritable) {
    // Asked first: the writability test would itself wait for a lock and then fail.
    Reason reason = Reason::Other;
    if (says(e, SQLITE_BUSY) || says(e, SQLITE_LOCKED))
        reason = Reason::Locked;
    else if (says(e, SQLITE_FULL))
        reason = Reason::DiskFull;
    else if (!isWritable())
        reason = Reason::ReadOnly;
    return WriteFailure{reason, e.boxText()};
}

QString UnsavedChanges::readOnlyText(const QString& subject) {
    return QStringLiteral("The database is read-only, so %1 cannot be saved.").arg(subject);
}

QString UnsavedChanges::plainWords(const WriteFailure& failure, const QString& subject) const {
    switch (failure.reason) {
    case WriteFailure::Reason::ReadOnly:
        return readOnlyText(subject);
    case WriteFailure::Reason::Locked:
        return QStringLiteral("The database is being used by another program, so %1 could "
                              "not be saved; your changes are still here. Close the other "
                              "program and %2.")
            .arg(subject, m_howToSave);
    case WriteFailure::Reason::DiskFull:
        return QStringLiteral("The disk is full, so %1 could not be saved; your changes are "
                              "still here. Make room on the disk and %2.")
            .arg(subject, m_howToSave);
    case WriteFailure::Reason::Other:
        break;
    }
    return {};
}

void UnsavedChanges::tell(const WriteFailure& failure, const QString& subject,
                          const QString& goOn) {
    if (m_told)
        return;
    tellAgain(failure, subject, goOn);
}

void UnsavedChanges::tellAgain(const WriteFailure& failure, const QString& subject,
                               const QString& goOn) {
    m_told = true;
    const QString plain = plainWords(failure, subject);
    if (plain.isEmpty())
        msg::show(failure.error, {}, msg::Icon::Critical);
    else
        msg::show(goOn.isEmpty() ? plain : plain + QStringLiteral("\n\n") + goOn, {},
                  msg::Icon::Exclamation);
}

bool UnsavedChanges::confirmDiscard(const WriteFailure& failure, const QString& subject,
                                    const QString& question, const QString& title) {
    m_told = true;
    QString why = plainWords(failure, subject);
    if (why.isEmpty())
        why = QStringLiteral("%1 could not be saved.\n%2").arg(capitalised(subject), failure.error);
    return msg::confirmLoss(why + QStringLiteral("\n\n") + question, title, msg::Icon::Exclamation);
}
