#pragma once

#include "volume/core/ShapeOutline.h"
#include "volume/core/ShapeRow.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <optional>

// The profile of a station: its rows stacked from the top down along a vertical axis, solid
// parts with solid lines and cavities dashed, scaled so that the widest solid part and the
// solid parts' total height fit the picture; with the per-section sums the labels show.
namespace volume {

// The profile picture's size in twips.
inline constexpr double kProfileWidthTwips = 5145;
inline constexpr double kProfileHeightTwips = 7740;

// Per-section sums: rows grouped by the first character of their section number.
struct ProfileGroup {
    QString character;
    double volume = 0;            // cavities included (their volumes are negative)
    std::optional<double> weight; // volume x density as single; nullopt without a density
};

struct ProfileDrawing {
    QSizeF size{kProfileWidthTwips, kProfileHeightTwips}; // W x H, twips
    double scale = 1;                                     // twips per millimetre
    double axisX = 0;                                     // W / 2
    // Axis, frame and the rows' outlines in drawing order, twips.
    QList<Primitive> primitives;
    QList<ProfileGroup> groups;
    // The captions of the volume and weight labels (weight empty without a density).
    QString volumeText;
    QString weightText;
    // What could not be drawn, for one message box; empty when everything was drawn.
    QString problem;
};

struct ProfileInput {
    QList<ShapeRow> rows; // the station's rows as the sheet holds them, unsaved edits included
    std::optional<double> density;
    QSizeF size{kProfileWidthTwips, kProfileHeightTwips};
};

// Draws the station. nullopt when the station has no rows at all: the picture and the labels
// are then left as they are.
//
// Rows are taken in the order section_no, then Part text (Nulls first); a row without a volume
// is neither counted nor drawn. First pass: the groups, the labels (the station's totals as
// stationTotals() gives them; empty when too large to show), the solid parts'
// total height and largest diameter (2 x radius for a T where that is larger). Scale s = the
// smaller of (W - 600) / largest diameter and (H - 400) / total height. Then the dash-dot axis from
// (W/2, 100) to (W/2, H - 100) and the frame (0, 0, W - 10, H - 10). Second pass: solid rows stack
// downward from y = 200; a
// "+" cavity is drawn from the top of the last solid row downward, a "-" cavity ends at its
// bottom, and further cavities of each kind follow on. A field left empty keeps the value of
// the row drawn before (0 at the start of a run).
//
// Nothing here divides by zero or draws NaN: what can be drawn is drawn, and `problem` names
// the rest: a station with no solid part to scale by (only the frame and axis are drawn), a
// scale taken from one extent only because no solid part has a diameter or a height, rows
// without a section number, Part mark or (solid ones) height, which are left out, and rows whose
// dimensions do not fit their shape, whose outline stops where the shape cannot be drawn.
std::optional<ProfileDrawing> Draw_Prod(const ProfileInput& in);

} // namespace volume
