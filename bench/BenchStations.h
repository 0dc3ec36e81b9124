#pragma once

#include "volume/core/ShapeRow.h"

#include <QList>

namespace bench {

// A station of `count` rows: every shape in turn, with "+" and "-" cavities among them, four
// rows to a section.
inline QList<volume::ShapeRow> stationOfRows(int count) {
    struct Part {
        const char* code;
        double d1, d2, h, r;
    };
    const Part parts[] = {
        {"B", 16, 0, 4, 0},  {"C", 14, 0, 5, 0},    {"D", 12, 16, 2, 10},  {"E", 8, 14, 4, 0},
        {"G", 14, 5, 4, 0},  {"H", 12, 0, 4, 0},    {"L", 10, 14, 4, 0},   {"N", 14, 8, 4, 0},
        {"O", 8, 14, 5, 3},  {"R", 10, 14, 3, 0},   {"S", 10, 0, 3, 0},    {"T", 12, 12, 8, 7.2},
        {"W", 12, 14, 3, 5}, {"X", 14, 10, 1.5, 5}, {"Y", 10, 14, 1.5, 5}, {"Z", 14, 12, 3, 5}};
    QList<volume::ShapeRow> rows;
    for (int i = 0; i < count; ++i) {
        const Part& p = parts[i % 16];
        volume::ShapeRow r;
        r.rowid = i + 1;
        r.section_no = 1 + i / 4;
        const char* marks[] = {"A", "B", "B+", "B-"};
        r.cavity = QString::fromLatin1(marks[i % 4]);
        const bool cavity = i % 4 >= 2;
        r.code = QString::fromLatin1(cavity ? "C" : p.code);
        r.d1 = cavity ? 4 : p.d1;
        if (!cavity && p.d2 != 0)
            r.d2 = p.d2;
        r.height = cavity ? 1 : p.h;
        if (!cavity && p.r != 0)
            r.radius = p.r;
        r.volume = cavity ? -12.5 : 500;
        rows << r;
    }
    return rows;
}

inline QList<volume::ShapeRow> stationOf500Rows() {
    return stationOfRows(500);
}

} // namespace bench
