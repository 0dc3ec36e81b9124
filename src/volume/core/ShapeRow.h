#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace volume {

// The columns of a station's sheet, in grid order.
enum Column { Section = 0, Part, Code, Diameter1, Diameter2, Height, Radius, Angle, Volume };
inline constexpr int kColumnCount = 9;

// One part row of a station's sheet (a row of shape_data). Empty optionals are Null.
struct ShapeRow {
    qint64 rowid = 0; // 0: not stored yet
    std::optional<qint64> section_no;
    std::optional<QString> cavity; // the Part text
    std::optional<QString> code;
    std::optional<double> d1, d2, height, radius, angle, volume;
    bool changed = false; // differs from what is stored

    std::optional<double>* number(Column c);
    const std::optional<double>* number(Column c) const;
    bool operator==(const ShapeRow&) const = default;
};

// The order the drawing and the report list rows in: by section number, then by Part text;
// Nulls first.
bool sectionAndPartBefore(const ShapeRow& a, const ShapeRow& b);
// The rows in that order, the sheet's order kept among equals.
QList<ShapeRow> sortedBySectionAndPart(QList<ShapeRow> rows);

} // namespace volume
