#pragma once

// For the tests of changes that cannot be written: failing writes and the question that comes
// before the changes are given up.
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "platform/core/Database.h"

#include <QtTest>

namespace formingTest {

// From now on writes fail: the database is reopened read-only, or else every update of
// LOAD_PRESS is refused with the message "refused".
inline void refuseWrites(bool readOnly) {
    if (readOnly)
        testDatabase::reopenReadOnly();
    else
        database::exec(database::main(),
                       QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON LOAD_PRESS "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
}

// While it lives, a second connection holds the write lock on the main database, as another
// program would; the program's own writes then fail at once instead of waiting for it.
class DatabaseLock {
public:
    DatabaseLock() {
        database::exec(database::main(), QStringLiteral("PRAGMA busy_timeout = 0"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(database::main().databaseName());
        if (db.open())
            database::exec(db, QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~DatabaseLock() {
        {
            QSqlDatabase db = QSqlDatabase::database(kName, false);
            if (db.isOpen())
                database::exec(db, QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }

private:
    static inline const QString kName = QStringLiteral("lock holder");
};

// The boxes shown are just the question, after its reason, with Yes and No, and No the button
// that Enter presses.
inline void verifyOnlyTheQuestion(const ScriptedMessages& boxes, const QString& reason,
                                  const QString& question) {
    VERIFY_MESSAGES(boxes);
    QCOMPARE(boxes.shown.size(), 1);
    const msg::Message& asked = boxes.shown.first();
    QCOMPARE(asked.text, reason + QStringLiteral("\n\n") + question);
    QCOMPARE(int(asked.buttons), int(msg::Buttons::YesNo));
    QVERIFY(asked.defaultNo);
}

} // namespace formingTest
