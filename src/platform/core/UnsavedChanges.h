#pragma once

#include "platform/core/AppError.h"
#include "platform/core/Database.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

// A write of the user's changes that failed.
struct WriteFailure {
    enum class Reason {
        Other,    // told with its "Error:" text
        ReadOnly, // the database cannot be written at all
        Locked,   // another program holds the database
        DiskFull, // no room left for the database to grow
    };
    Reason reason = Reason::Other;
    QString error; // the "Error:" text

    // The failure e of a write to db. A locked or full database is known from e alone; any
    // other failure is read-only when db refuses every write.
    static WriteFailure of(const AppError& e, QSqlDatabase db);
    // As above, where isWritable() tells whether the database takes writes at all.
    static WriteFailure of(const AppError& e, const std::function<bool()>& isWritable);

    // Runs a write the user asked for: nullopt when it was done, otherwise why it failed. A
    // write waits a few seconds for another program that holds the database before it gives
    // up, so the busy cursor is shown while it runs.
    static std::optional<WriteFailure> ofWrite(const std::function<void()>& write,
                                               QSqlDatabase db = database::main());
    static std::optional<WriteFailure> ofWrite(const std::function<void()>& write,
                                               const std::function<bool()>& isWritable);
};

// What a window says when its changes could not be written: every failed write of the program
// is told here. The changes are named by a subject that fits in a sentence, such as `the
// calculation list of the product "P"`. A read-only, locked or full database is told in plain
// words that say what to do, any other failure with its "Error:" text; the reason is told at
// most once until a write succeeds again, and the window asks before it closes without them.
class UnsavedChanges {
public:
    // What the user does to save, as it ends "Close the other program and ...": a window with
    // a Save button says "save again"; one that saves when it closes names its Exit.
    static inline const QString kSaveAgain = QStringLiteral("save again");
    static inline const QString kSavedOnExit = QStringLiteral("press Exit to save them");
    explicit UnsavedChanges(QString howToSave = kSaveAgain) : m_howToSave(std::move(howToSave)) {}
    // A change written the moment the user makes it (a new name, a deletion): nothing is kept
    // for a later save, and the user does it again.
    static UnsavedChanges ofAction();
    // The title of the box that tells a failure by its "Error:" text (the program's by default).
    UnsavedChanges& withErrorTitle(const QString& title) {
        m_errorTitle = title;
        return *this;
    }

    // Runs a write of the changes (WriteFailure::ofWrite); true when it was done, otherwise the
    // reason is told now.
    bool written(const std::function<void()>& write, const QString& subject,
                 QSqlDatabase db = database::main());
    // Tells the reason once; goOn follows the plain words of a read-only, locked or full
    // database.
    void tell(const WriteFailure& failure, const QString& subject, const QString& goOn = {});
    // Tells the reason now, even when it was told before: for a save the user asked for.
    void tellAgain(const WriteFailure& failure, const QString& subject, const QString& goOn = {});
    // Asks, with the reason, whether to close and give the changes up; No is the button that
    // Enter presses. True when the answer is Yes.
    bool confirmDiscard(const WriteFailure& failure, const QString& subject,
                        const QString& question, const QString& title);
    // A write has succeeded: a later failure is told again.
    void saved() { m_told = false; }

    // The plain words for a failure, or an empty text for one told by its "Error:" text.
    QString plainWords(const WriteFailure& failure, const QString& subject) const;
    static QString readOnlyText(const QString& subject);

private:
    QString kept() const;

    QString m_howToSave;
    QString m_errorTitle;
    bool m_changesKept = true;
    bool m_told = false;
};
