#include "UnsavedChanges.h"

#include "Database.h"
#include "MessageService.h"

namespace {

QString capitalised(const QString& text) {
    return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

} // namespace

WriteFailure WriteFailure::of(const AppError& e, QSqlDatabase db) {
    return WriteFailure{!database::isWritable(db), e.boxText()};
}

QString UnsavedChanges::readOnlyText(const QString& subject) {
    return QStringLiteral("The database is read-only, so %1 cannot be saved.").arg(subject);
}

void UnsavedChanges::tell(const WriteFailure& failure, const QString& subject,
                          const QString& goOn) {
    if (m_told)
        return;
    m_told = true;
    if (failure.readOnly)
        msg::show(goOn.isEmpty() ? readOnlyText(subject)
                                 : readOnlyText(subject) + QStringLiteral("\n\n") + goOn,
                  {}, msg::Icon::Exclamation);
    else
        msg::show(failure.error, {}, msg::Icon::Critical);
}

bool UnsavedChanges::confirmDiscard(const WriteFailure& failure, const QString& subject,
                                    const QString& question, const QString& title) {
    m_told = true;
    const QString why =
        failure.readOnly
            ? readOnlyText(subject)
            : QStringLiteral("%1 could not be saved.\n%2").arg(capitalised(subject), failure.error);
    return msg::confirmLoss(why + QStringLiteral("\n\n") + question, title, msg::Icon::Exclamation);
}
