#include "volume/core/ShapeRepository.h"

#include "platform/core/Numbers.h"

using database::exec;

namespace volume {

namespace {

std::optional<double> number(const QVariant& v) {
    return numbers::fromVariant(v);
}

std::optional<QString> text(const QVariant& v) {
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

QVariantList fields(const ShapeRow& r) {
    using database::orNull;
    return {orNull(r.section_no), orNull(r.cavity), orNull(r.code),  orNull(r.d1),    orNull(r.d2),
            orNull(r.height),     orNull(r.radius), orNull(r.angle), orNull(r.volume)};
}

} // namespace

QList<ShapeRow> ShapeRepository::station(const QString& product, int station) const {
    database::Statement q = exec(
        m_db,
        QStringLiteral("SELECT rowid, section_no, cavity, code, d1, d2, height, radius, angle, "
                       "volume FROM shape_data WHERE name = ? AND station = ? ORDER BY "
                       "section_no, cavity"),
        {product, station});
    QList<ShapeRow> rows;
    while (q.next()) {
        ShapeRow r;
        r.rowid = q.value(0).toLongLong();
        if (const auto s = number(q.value(1)))
            r.section_no = static_cast<qint64>(*s);
        r.cavity = text(q.value(2));
        r.code = text(q.value(3));
        r.d1 = number(q.value(4));
        r.d2 = number(q.value(5));
        r.height = number(q.value(6));
        r.radius = number(q.value(7));
        r.angle = number(q.value(8));
        r.volume = number(q.value(9));
        rows << r;
    }
    return rows;
}

void ShapeRepository::save(const QString& product, int station, const QList<ShapeRow>& rows,
                           const QList<qint64>& deletedRowids) const {
    database::Transaction t(m_db);
    {
        // Each statement is parsed once and run for every row; all are done with before the
        // commit.
        database::Statement remove(m_db, QStringLiteral("DELETE FROM shape_data WHERE rowid = ?"));
        database::Statement insert(
            m_db, QStringLiteral("INSERT INTO shape_data (name, station, section_no, cavity, code, "
                                 "d1, d2, height, radius, angle, volume) VALUES "
                                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        database::Statement update(
            m_db, QStringLiteral("UPDATE shape_data SET section_no = ?, cavity = ?, code = ?, "
                                 "d1 = ?, d2 = ?, height = ?, radius = ?, angle = ?, volume = ? "
                                 "WHERE rowid = ?"));
        for (qint64 rowid : deletedRowids)
            remove.run({rowid});
        for (const ShapeRow& r : rows) {
            if (r.rowid == 0) {
                QVariantList v{product, station};
                v << fields(r);
                insert.run(v);
            } else if (r.changed) {
                QVariantList v = fields(r);
                v << r.rowid;
                update.run(v);
            }
        }
    }
    t.commit();
}

QList<FloatInputRow> ShapeRepository::sectionSums(const QString& product, int station) const {
    database::Statement q =
        exec(m_db,
             QStringLiteral("SELECT section_no, sum(volume) FROM shape_data WHERE "
                            "name = ? AND station = ? GROUP BY section_no ORDER BY "
                            "section_no"),
             {product, station});
    QList<FloatInputRow> sums;
    while (q.next())
        sums << FloatInputRow{number(q.value(0)), number(q.value(1))};
    return sums;
}

QList<ShapeDescription> ShapeRepository::catalogue() const {
    database::Statement q = exec(m_db, QStringLiteral("SELECT * FROM shape_desc ORDER BY code"));
    QList<ShapeDescription> shapes;
    while (q.next())
        shapes << ShapeDescription{q.value(0).toString(), q.value(1).toString()};
    return shapes;
}

} // namespace volume
