#pragma once

#include "platform/core/AppError.h"
#include "volume/core/ShapeCatalogue.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

// The side-view outlines of the sixteen shapes, as lists of drawing primitives in twips
// (x to the right, y downward), shared by the profile picture, its saved bitmap and the report.
namespace volume {

enum class DashStyle { Solid, Dashed, DashDot };

// One line, rectangle outline or circular arc, in the foreground colour.
struct Primitive {
    enum class Kind { Line, Box, Arc };
    Kind kind = Kind::Line;
    DashStyle dash = DashStyle::Solid;
    QLineF line;    // Line: from p1 to p2
    QRectF box;     // Box: top-left corner, width and height
    QPointF centre; // Arc: centre and radius
    double radius = 0;
    double startAngle = 0; // Arc: radians, 0 to the right, pi/2 up on the screen
    double endAngle = 0;   // the arc runs counter-clockwise from startAngle to endAngle

    // The counter-clockwise sweep from start to end in radians. An end below the start passes
    // through 0; a start beyond a full turn past the end (angles taken with pi = 22/7 may exceed
    // 2 pi a little) leaves an empty arc.
    double sweep() const;
    bool operator==(const Primitive&) const = default;
};

// Where an outline goes: the scale s in twips per millimetre, the axis x and the top y.
struct OutlinePlace {
    double s = 1;
    double xc = 0;
    double y = 0;
    DashStyle dash = DashStyle::Solid;
};

// Appends the outline of one row to `out`, element by element, each coordinate rounded to
// single precision. Reads the code, D1, D2, height and radius of the working values `w`
// (millimetres). Shape D first adds 0.0001 to the radius and the height in `w`, which the
// caller keeps. A code outside the sixteen draws nothing.
//
// Dimensions that do not fit the shape stop the outline at the element that needs them: the
// elements before it stay in `out` and the error is returned (Invalid procedure call for the
// square root of a negative number or an ArcSin/ArcCos argument of magnitude 1 or more,
// Division by zero or Overflow for a division by 0, Overflow for a coordinate beyond single
// precision). Nothing NaN or infinite is ever appended.
std::optional<AppError> Draw_Shape(Working& w, const OutlinePlace& at, QList<Primitive>& out);

} // namespace volume
