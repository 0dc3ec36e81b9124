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

// The database's text order: by code point, as it compares the UTF-8 it stores. UTF-16 code
// units sort otherwise only where a surrogate meets a unit from U+E000 up; those are moved into
// code point order before they are compared.
int compareAsStored(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0xD800 && y >= 0xD800) {
            const auto inOrder = [](char16_t c) -> char16_t {
                return c >= 0xE000 ? c - 0x800 : c + 0x2000;
            };
            x = inOrder(x);
            y = inOrder(y);
        }
        return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

bool readsBefore(const ShapeRow& a, const ShapeRow& b) {
    if (a.section_no != b.section_no)
        return a.section_no < b.section_no; // nullopt sorts first
    if (a.cavity != b.cavity) {
        if (!a.cavity || !b.cavity)
            return !a.cavity;
        return compareAsStored(*a.cavity, *b.cavity) < 0;
    }
    return a.rowid < b.rowid;
}

QList<ShapeRow> ShapeRepository::station(const QString& product, int station) const {
    database::Statement q = exec(
        m_db,
        QStringLiteral("SELECT rowid, section_no, cavity, code, d1, d2, height, radius, angle, "
                       "volume FROM shape_data WHERE name = ? AND station = ? ORDER BY "
                       "section_no, cavity, rowid"),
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

QList<qint64> ShapeRepository::save(const QString& product, int station,
                                    const QList<ShapeRow>& rows,
                                    const QList<qint64>& deletedRowids) const {
    QList<qint64> newRowids;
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
                newRowids << insert.run(v).lastInsertId();
            } else if (r.changed) {
                QVariantList v = fields(r);
                v << r.rowid;
                update.run(v);
            }
        }
    }
    t.commit();
    return newRowids;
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
