#include "volume/core/ShapeRow.h"

#include <algorithm>

namespace volume {

const std::optional<double>* ShapeRow::number(Column c) const {
    switch (c) {
    case Diameter1:
        return &d1;
    case Diameter2:
        return &d2;
    case Height:
        return &height;
    case Radius:
        return &radius;
    case Angle:
        return &angle;
    case Volume:
        return &volume;
    default:
        return nullptr;
    }
}

std::optional<double>* ShapeRow::number(Column c) {
    return const_cast<std::optional<double>*>(std::as_const(*this).number(c));
}

bool sectionAndPartBefore(const ShapeRow& a, const ShapeRow& b) {
    if (a.section_no != b.section_no)
        return a.section_no < b.section_no; // nullopt sorts first
    if (a.cavity.has_value() != b.cavity.has_value())
        return !a.cavity.has_value();
    return a.cavity && QString::compare(*a.cavity, *b.cavity, Qt::CaseSensitive) < 0;
}

QList<ShapeRow> sortedBySectionAndPart(QList<ShapeRow> rows) {
    // Rows read from the database come sorted: they are then shared, not copied.
    if (!std::is_sorted(std::as_const(rows).begin(), std::as_const(rows).end(),
                        sectionAndPartBefore))
        std::stable_sort(rows.begin(), rows.end(), sectionAndPartBefore);
    return rows;
}

} // namespace volume
