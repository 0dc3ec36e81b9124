#pragma once

#include "volume/core/ShapeCatalogue.h"

#include <QList>
#include <optional>

// One entry per shape code: what the shape needs, its volume, the dimension it finds from a
// typed volume, and its side-view outline. Calc_Volume, Calc_Dimen, Calc_Missing and Draw_Shape
// look the code up here and run the entry's part.
namespace volume {

class OutlinePen;

struct ShapeEntry {
    char code = 0;

    // The dimensions, besides the height, that a row must hold before its missing dimension
    // can be found from a typed volume. Empty fields stop the solution without a message.
    QList<Field> required;

    // Checks the dimensions of `w` (the angle in radians), derives the missing one into `w` and
    // sets its volume. Returns a result only where the shape ends before the write-back: a skip
    // rule held or a check failed. May throw AppError.
    std::optional<CalcResult> (*volume)(Working& w) = nullptr;

    // The missing dimension from |V| (single precision), once `required` are all given; the
    // angle of `w` is in radians. nullptr: the shape cannot be solved from its volume.
    CalcResult (*solve)(Working& w, double absV) = nullptr;

    // Draws the outline of `w` with `pen`. May adjust `w` first; throws AppError where the
    // dimensions do not fit the shape.
    void (*outline)(Working& w, OutlinePen& pen) = nullptr;
};

// The entries in the order of kShapeCodes.
const QList<ShapeEntry>& shapeTable();

// The entry of a code, compared exactly; nullptr for a code outside the catalogue.
const ShapeEntry* findShape(const QString& code);

} // namespace volume
