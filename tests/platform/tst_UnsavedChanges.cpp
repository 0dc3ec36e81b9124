// What a window says when the database refuses its changes: the reason is read from SQLite's
// own failure, and the ones the user can act on are told in plain words.
#include "ScriptedMessages.h"
#include "platform/core/Database.h"
#include "platform/core/UnsavedChanges.h"

#include <QCursor>
#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kSubject = QStringLiteral("the list of \"P\"");

QSqlDatabase openConnection(const QString& name, const QString& path, bool readOnly = false) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (readOnly)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.open();
    return db;
}

} // namespace

class tst_UnsavedChanges : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;

private Q_SLOTS:
    void init() {
        m_path = m_dir.filePath(QStringLiteral("%1.db").arg(QTest::currentDataTag()));
        QFile::remove(m_path);
        QSqlDatabase db = openConnection(QStringLiteral("writer"), m_path);
        database::exec(db, QStringLiteral("CREATE TABLE t (v)"));
        database::exec(db, QStringLiteral("PRAGMA busy_timeout = 0"));
    }

    void cleanup() {
        for (const QString& name :
             {QStringLiteral("writer"), QStringLiteral("holder"), QStringLiteral("reader")})
            QSqlDatabase::removeDatabase(name);
    }

    void theReasonComesFromTheFailedWrite_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("savedOnExit"); // the window saves when it closes
        QTest::addColumn<QString>("told");
        QTest::newRow("locked") << int(WriteFailure::Reason::Locked) << false
                                << "The database is being used by another program, so the list of "
                                   "\"P\" could not be saved; your changes are still here. Close "
                                   "the other program and save again.\n\nGo on.";
        QTest::newRow("full") << int(WriteFailure::Reason::DiskFull) << false
                              << "The disk is full, so the list of \"P\" could not be saved; your "
                                 "changes are still here. Make room on the disk and save again."
                                 "\n\nGo on.";
        QTest::newRow("locked, saved on Exit")
            << int(WriteFailure::Reason::Locked) << true
            << "The database is being used by another program, so the list of \"P\" could not "
               "be saved; your changes are still here. Close the other program and press Exit to "
               "save them.\n\nGo on.";
        QTest::newRow("full, saved on Exit")
            << int(WriteFailure::Reason::DiskFull) << true
            << "The disk is full, so the list of \"P\" could not be saved; your changes are still "
               "here. Make room on the disk and press Exit to save them.\n\nGo on.";
        QTest::newRow("read-only") << int(WriteFailure::Reason::ReadOnly) << false
                                   << "The database is read-only, so the list of \"P\" cannot be "
                                      "saved.\n\nGo on.";
        QTest::newRow("other") << int(WriteFailure::Reason::Other) << true
                               << "Error: 3000\nrefused here";
    }
    void theReasonComesFromTheFailedWrite() {
        QFETCH(int, reason);
        QFETCH(bool, savedOnExit);
        QFETCH(QString, told);
        QSqlDatabase writer = QSqlDatabase::database(QStringLiteral("writer"));
        const QString insert = QStringLiteral("INSERT INTO t VALUES (randomblob(100000))");
        switch (WriteFailure::Reason(reason)) {
        case WriteFailure::Reason::Locked: {
            QSqlQuery hold(openConnection(QStringLiteral("holder"), m_path));
            QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
            break;
        }
        case WriteFailure::Reason::DiskFull: {
            database::Statement pages = database::exec(writer, QStringLiteral("PRAGMA page_count"));
            QVERIFY(pages.next());
            database::exec(
                writer, QStringLiteral("PRAGMA max_page_count = %1").arg(pages.value(0).toInt()));
            break;
        }
        case WriteFailure::Reason::ReadOnly:
            writer = openConnection(QStringLiteral("reader"), m_path, true);
            break;
        case WriteFailure::Reason::Other:
            database::exec(writer, QStringLiteral("CREATE TRIGGER no BEFORE INSERT ON t BEGIN "
                                                  "SELECT RAISE(ABORT, 'refused here'); END"));
            break;
        }

        std::optional<WriteFailure> failure;
        try {
            database::exec(writer, insert);
        } catch (const AppError& e) {
            failure = WriteFailure::of(e, writer);
        }
        QVERIFY(failure);
        QCOMPARE(int(failure->reason), reason);

        // Told once until a write succeeds, then again.
        ScriptedMessages messages;
        UnsavedChanges unsaved(savedOnExit ? UnsavedChanges::kSavedOnExit
                                           : UnsavedChanges::kSaveAgain);
        messages.expect(told);
        unsaved.tell(*failure, kSubject, QStringLiteral("Go on."));
        unsaved.tell(*failure, kSubject, QStringLiteral("Go on."));
        VERIFY_MESSAGES(messages);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.first().text, told);
        unsaved.saved();
        messages.expect(told);
        unsaved.tell(*failure, kSubject, QStringLiteral("Go on."));
        VERIFY_MESSAGES(messages);
    }

    // A write waits for another program's lock before it fails: the busy cursor is shown while
    // it runs, and taken away however it ends.
    void aWriteShowsTheBusyCursorWhileItRuns_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("done") << false;
        QTest::newRow("failed") << true;
    }
    void aWriteShowsTheBusyCursorWhileItRuns() {
        QFETCH(bool, fails);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        std::optional<Qt::CursorShape> during;
        const auto failure = WriteFailure::ofWrite(
            [&] {
                if (const QCursor* cursor = QGuiApplication::overrideCursor())
                    during = cursor->shape();
                if (fails)
                    throw AppError(AppError::DatabaseError, QStringLiteral("database is locked"));
            },
            [] { return true; });
        QCOMPARE(during, std::optional<Qt::CursorShape>(Qt::WaitCursor));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(failure.has_value(), fails);
        if (fails)
            QCOMPARE(int(failure->reason), int(WriteFailure::Reason::Locked));
    }

    // A change written the moment it is made (a new name, a deletion) keeps nothing for later:
    // the user is told to do it again.
    void aChangeMadeAtOnceIsToBeDoneAgain_data() {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("told");
        QTest::newRow("locked") << true
                                << "The database is being used by another program, so the list "
                                   "of \"P\" could not be saved. Close the other program and try "
                                   "again.";
        QTest::newRow("full") << false
                              << "The disk is full, so the list of \"P\" could not be saved. Make "
                                 "room on the disk and try again.";
    }
    void aChangeMadeAtOnceIsToBeDoneAgain() {
        QFETCH(bool, locked);
        QFETCH(QString, told);
        QSqlDatabase writer = QSqlDatabase::database(QStringLiteral("writer"));
        QSqlQuery hold(openConnection(QStringLiteral("holder"), m_path));
        if (locked) {
            QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        } else {
            database::Statement pages = database::exec(writer, QStringLiteral("PRAGMA page_count"));
            QVERIFY(pages.next());
            database::exec(
                writer, QStringLiteral("PRAGMA max_page_count = %1").arg(pages.value(0).toInt()));
        }
        ScriptedMessages messages;
        messages.expect(told);
        QVERIFY(!UnsavedChanges::ofAction().written(
            [&] {
                database::exec(writer, QStringLiteral("INSERT INTO t VALUES (randomblob(100000))"));
            },
            kSubject, writer));
        VERIFY_MESSAGES(messages);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.first().text, told);
        QCOMPARE(messages.shown.first().icon, msg::Icon::Exclamation);
    }
};

QTEST_MAIN(tst_UnsavedChanges)
#include "tst_UnsavedChanges.moc"
