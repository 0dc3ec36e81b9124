#pragma once

#include "printing/core/StdPicture.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace printing {
class DrawingTarget;
}

namespace forms {

// One line of a sheet's table: a quantity's name, its letter (may be empty), the value as
// shown on the form and its unit (may be empty).
struct SheetRow {
    QString name;
    QString letter;
    QString value;
    QString unit;

    bool operator==(const SheetRow&) const = default;
};

// The printed calculation sheet of an operation form or a tool page: one page with the form's
// caption, the product, the date, the material with the values the formulas read, the inputs,
// the drawing, the results, notes and the constants the calculation used.
struct CalculationSheet {
    QString title;
    QString product;
    QString date;
    QStringList materialLines;
    QVector<SheetRow> inputs;
    QVector<SheetRow> results;
    QVector<SheetRow> constants;
    QStringList notes;   // lines below the results (an assembly order, design checks)
    QString drawingPath; // resource path of an SVG drawing; empty: none
};

// The significant digits a sheet prints of a computed number: what a single-precision value
// carries.
inline constexpr int kSheetDigits = 7;

// The text a sheet prints for a value a box shows. A value computed in a fixed format ("12.50",
// "<= 30.00") prints as computed. Every other number of the text (a plain number, a range,
// alternatives or a limit such as "<= 30") prints with at most kSheetDigits significant digits
// and no trailing zeros, so that "39.8400000035763" prints "39.84"; a number written with no more
// digits than that prints as written. A fixed format whose whole part alone has more digits than
// kSheetDigits is rounded all the same: those digits are not carried.
QString sheetValue(const QString& computed, bool fixedFormat);

// The sheet's name for a file: "<product> - <title>", or the title alone for a sheet that
// belongs to no product.
QString sheetDocumentName(const CalculationSheet& sheet);

// Page layout of the sheet, in twips (A4 landscape).
namespace sheetLayout {
inline constexpr double kMargin = 567;
inline constexpr double kHeadTop = 567;
inline constexpr double kBodyTop = 1701;
inline constexpr double kLeftColumnRight = 9356; // the tables' right edge
inline constexpr double kDrawingSize = 6000;     // the drawing's box (400 px)
inline constexpr double kGap = 227;              // between a table heading and its rows
} // namespace sheetLayout

// The drawing at a resource path as a vector picture of its own size (1 px = 15 twips), scaled
// down to fit the drawing box when it is larger; nullptr when the file cannot be read.
printing::PictureRef sheetDrawing(const QString& path);

// Draws the sheet on one page: the head across the top, the material, inputs and results on
// the left, the drawing and the constants on the right. Rows that do not fit the page are left
// out. Errors of the target (AppError) reach the caller.
void drawCalculationSheet(const CalculationSheet& sheet, printing::DrawingTarget& target);

} // namespace forms
