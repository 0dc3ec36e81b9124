#pragma once

#include "AppError.h"

#include <QSqlDatabase>
#include <QString>

// A write of the user's changes that failed.
struct WriteFailure {
    bool readOnly = false; // the database cannot be written at all
    QString error;         // the "Error:" text

    // The failure e of a write to db: read-only when db refuses every write.
    static WriteFailure of(const AppError& e, QSqlDatabase db);
};

// What a window says when its changes could not be written. The changes are named by a subject
// that fits in a sentence, such as `the calculation list of the product "P"`. A read-only
// database is told in plain words, any other failure with its "Error:" text; the reason is told
// at most once until a write succeeds again, and the window asks before it closes without them.
class UnsavedChanges {
public:
    // Tells the reason once; goOn follows the plain words of a read-only database.
    void tell(const WriteFailure& failure, const QString& subject, const QString& goOn = {});
    // Asks, with the reason, whether to close and give the changes up; No is the button that
    // Enter presses. True when the answer is Yes.
    bool confirmDiscard(const WriteFailure& failure, const QString& subject,
                        const QString& question, const QString& title);
    // A write has succeeded: a later failure is told again.
    void saved() { m_told = false; }

    static QString readOnlyText(const QString& subject);

private:
    bool m_told = false;
};
