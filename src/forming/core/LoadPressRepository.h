#pragma once

#include "forming/core/LoadRow.h"
#include "platform/core/Database.h"

#include <QList>

namespace forming {

// A product's calculation list as stored: its rows with srno above 0, in srno order.
struct StoredList {
    QList<LoadRow> rows;
    // The stored srno values were not 1 to N (gaps, duplicates, written by another program):
    // the rows are numbered by their position all the same.
    bool renumbered = false;
};

// The table LOAD_PRESS. Every statement binds its values; throws AppError on database failures.
class LoadPressRepository {
public:
    explicit LoadPressRepository(QSqlDatabase db = database::main()) : m_db(db) {}

    // The product's list; rows of equal srno keep the order they were stored in. Throws when
    // any row cannot be read, so that a list is never taken for whole when it is not.
    StoredList list(const QString& product) const;

    // Replaces the product's list by `rows`, numbered 1 to N, in one transaction: on failure
    // nothing is changed and the stored list stays as it was. Rows with srno 0 are left alone.
    void writeList(const QString& product, const QList<LoadRow>& rows) const;

    // Whether the table can be written at all: false on a database the program may only read.
    // Leaves the database as it is.
    bool isWritable() const { return database::isWritable(m_db); }

    // The product's rows outside the list (srno 0), in the order they were stored.
    QList<LoadRow> rowsOutsideList(const QString& product) const;

    // Inserts a row outside the list (srno 0), absent values as the empty text, and returns its
    // rowid. Runs in the caller's transaction, if any.
    QVariant insertRowOutsideList(const QString& product, const LoadRow& row) const;

private:
    QList<LoadRow> rows(const QString& product, const QString& condition,
                        QList<qint64>* srnos) const;

    QSqlDatabase m_db;
};

} // namespace forming
