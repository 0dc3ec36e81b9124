#include "platform/core/UnsavedChanges.h"

#include "platform/core/Database.h"
#include "platform/core/MessageService.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

QString capitalised(const QString& text) {
    return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

// The busy cursor, for as long as it lives (where there are windows to show it).
class BusyCursor {
public:
    BusyCursor() : m_shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (m_shown)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyCursor() {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool m_shown;
};

} // namespace

WriteFailure WriteFailure::of(const AppError& e, QSqlDatabase db) {
    return of(e, [&db] { return database::isWritable(db); });
}

WriteFailure WriteFailure::of(const AppError& e, const std::function<bool()>& isWritable) {
    // Asked first: the writability test would itself wait for a lock and then fail.
    Reason reason = Reason::Other;
    if (database::isLocked(e))
        reason = Reason::Locked;
    else if (database::isFull(e))
        reason = Reason::DiskFull;
    else if (!isWritable())
        reason = Reason::ReadOnly;
    return WriteFailure{reason, e.boxText()};
}

std::optional<WriteFailure> WriteFailure::ofWrite(const std::function<void()>& write,
                                                  QSqlDatabase db) {
    return ofWrite(write, [&db] { return database::isWritable(db); });
}

std::optional<WriteFailure> WriteFailure::ofWrite(const std::function<void()>& write,
                                                  const std::function<bool()>& isWritable) {
    const BusyCursor busy;
    try {
        write();
    } catch (const AppError& e) {
        return of(e, isWritable);
    }
    return std::nullopt;
}

UnsavedChanges UnsavedChanges::ofAction() {
    UnsavedChanges action(QStringLiteral("try again"));
    action.m_changesKept = false;
    return action;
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
                              "not be saved%2. Close the other program and %3.")
            .arg(subject, kept(), m_howToSave);
    case WriteFailure::Reason::DiskFull:
        return QStringLiteral("The disk is full, so %1 could not be saved%2. Make room on the "
                              "disk and %3.")
            .arg(subject, kept(), m_howToSave);
    case WriteFailure::Reason::Other:
        break;
    }
    return {};
}

QString UnsavedChanges::kept() const {
    return m_changesKept ? QStringLiteral("; your changes are still here") : QString();
}

bool UnsavedChanges::written(const std::function<void()>& write, const QString& subject,
                             QSqlDatabase db) {
    const std::optional<WriteFailure> failure = WriteFailure::ofWrite(write, db);
    if (failure)
        tellAgain(*failure, subject);
    else
        saved();
    return !failure;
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
        msg::show(failure.error, m_errorTitle, msg::Icon::Critical);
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
