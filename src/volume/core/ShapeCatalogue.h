#pragma once

#include "platform/core/AppError.h"
#include "platform/core/MessageService.h"

#include <QList>
#include <QString>
#include <optional>

// The sixteen solid shapes of the volume sheet: their volumes, the dimension each derives from
// the others, and the dimension missing from a typed volume. The entry points here run the
// steps every shape shares; each shape's own rules are its entry in ShapeTable.
//
// Lengths are millimetres, volumes cubic millimetres, typed angles degrees. Pi is 22/7
// throughout the sheet (volumes, angle conversions, cut-off lengths); only ArcCos uses the
// true value. All arithmetic is double precision; the few values rounded through single
// precision are named where they occur.
namespace volume {

inline constexpr double kPi = 22.0 / 7.0;

// Every code a row may hold, in the order the shape list shows them.
inline constexpr char kShapeCodes[] = "BCDEGHLNORSTWXYZ";

enum class Field { D1, D2, Height, Radius, Angle, Volume };

// The column name of a field in shape_data ("d1", "d2", "height", "radius", "angle", "volume").
QString fieldColumn(Field f);
// The name of a field in messages ("Diameter 1", "Diameter 2", "Height", "Radius", ...).
QString fieldLabel(Field f);

// The working values of one row. 0 stands for an empty (Null) field, as the sheet fills them.
struct Working {
    QString code;
    double d1 = 0;
    double d2 = 0;
    double height = 0;
    double radius = 0;
    double angle = 0; // degrees on input; see CalcResult::working for what comes back
    double volume = 0;
};

// The working value of a field.
double valueOf(const Working& w, Field f);

// One field write into the row. nullopt writes Null.
struct FieldWrite {
    Field field;
    std::optional<double> value;
    friend bool operator==(const FieldWrite&, const FieldWrite&) = default;
};

// A message box to show: OK button, the icon, and the title (empty: the program's title).
struct ShapeMessage {
    QString text;
    QString title;
    msg::Icon icon = msg::Icon::None;
};

struct CalcResult {
    enum class Kind {
        Skipped,     // a required dimension is still empty: nothing shown, nothing written
        CheckFailed, // show `message`, then write `writes` (the Nulls of the failed check)
        Done,        // write `writes`; the row holds a fresh result
        Unsolvable,  // show `message`; nothing written (the typed volume stays)
        Error,       // show `error` as an "Error: " box titled "Calc Volume", "Calc Dimen" ...
    };
    Kind kind = Kind::Skipped;
    std::optional<ShapeMessage> message;
    // In the order the row must be written. Empty for Skipped, Unsolvable and Error.
    QList<FieldWrite> writes;
    // The working values as the routine left them (derived dimensions filled in; the angle may
    // be left in radians where the routine stopped before converting it back).
    Working working;
    std::optional<AppError> error;
    // An error that came after the routine took the row over (Calc_Dimen's): the follow-up
    // still runs after the error box.
    bool errorKeepsCascade = false;

    // True when the sheet's follow-up (mark unsaved, redraw) must run: Done and Unsolvable,
    // and an Error that keeps the cascade.
    bool inCascade() const {
        return kind == Kind::Done || kind == Kind::Unsolvable ||
               (kind == Kind::Error && errorKeepsCascade);
    }
};

// A part whose text ends in "+" or "-" is a cavity; its volume is stored negative.
bool isCavity(const QString& part);

// atan(x / sqrt(1 - x^2)). Throws AppError: Division by zero for |x| = 1, Invalid procedure
// call for |x| > 1 or NaN.
double ArcSin(double x);
// atan(-x / sqrt(1 - x^2)) + 2 atan(1), with the same errors as ArcSin.
double ArcCos(double x);

// Volume of a row from its dimensions, completing the derived dimension.
//
// `cavity` is the row's Part text; a null QString stands for a Null Part, which cannot be read
// and gives Kind::Error (Invalid use of Null) at the write-back.
// The caller calls it only when D1 is not 0. Codes are compared exactly; an unknown code writes
// the working volume back unchanged (with the cavity sign).
// Done writes: radius, height, d1, d2, angle, each only when not 0, then volume always (the
// cavity's volume negated, the angle in degrees).
// A derived dimension is never negative, NaN or infinite: where it would be, the branch's check
// message is shown. A result that is not finite (an overflow), or a shape's volume that is not
// above 0 before the cavity's sign, gives Kind::Error and writes nothing.
CalcResult Calc_Volume(const Working& w, const QString& cavity);

// The dimension missing from a typed volume (height; and radius for D, angle for N and O).
//
// Solves with |V| rounded to single precision, so a cavity's negative volume gives the same
// dimension; the typed volume itself is never written. V = 0 gives Done with no writes.
// T, W, X, Y, Z and unknown codes give Kind::Unsolvable with "Can't calculate missing
// dimension for this shape". A failed check writes Null into volume only. A derived height
// that would not be above 0 takes "Incorrect input values" (no icon, program title). Its
// errors (an overflow) keep the cascade: the sheet redraws after the error box.
CalcResult Calc_Dimen(const Working& w);

} // namespace volume
