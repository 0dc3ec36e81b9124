#pragma once

#include "platform/core/Database.h"
#include "volume/core/FloatTotals.h"
#include "volume/core/ShapeRow.h"

#include <QList>
#include <QPair>

namespace volume {

struct ShapeDescription {
    QString code;
    QString description;
};

// shape_data and shape_desc. Throws AppError on database failures.
class ShapeRepository {
public:
    explicit ShapeRepository(QSqlDatabase db = database::main()) : m_db(db) {}

    // The station's rows in the order section, then part (see readsBefore()).
    QList<ShapeRow> station(const QString& product, int station) const;
    // Writes the changed and new rows and deletes the given rows, all in one transaction;
    // on failure nothing is written. Returns the rowids the new rows (rowid 0) were given, in
    // the order of `rows`.
    QList<qint64> save(const QString& product, int station, const QList<ShapeRow>& rows,
                       const QList<qint64>& deletedRowids) const;
    // Per-section volume sums of a station as stored, by section number.
    QList<FloatInputRow> sectionSums(const QString& product, int station) const;
    QList<ShapeDescription> catalogue() const;

private:
    QSqlDatabase m_db;
};

// The order station() reads rows in: by section number, then by Part text as the database
// compares it (by code point), Nulls first, and stored rows by rowid among equals.
bool readsBefore(const ShapeRow& a, const ShapeRow& b);

} // namespace volume
