#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// The "Design Guidelines:" table of the die-case page: internal pressure against the number of
// die cases and the ratios of the diameters. It is drawn with lines: an outer box, a line under
// the header and a line between each two columns.
namespace reference {

struct DesignGuidelines {
    QStringList header;        // four cells of two lines each ("\n" between them)
    QVector<QStringList> rows; // four cells per row, as stored ("&&" shows one "&")
    QVector<double> columns;   // column widths, twips
    double headerHeight;       // twips
    double rowHeight;          // twips
    double padding;            // twips between a column line and a left-aligned text
    int raisedRow;             // the cell whose closing brackets carry a raised "½"
    int raisedColumn;
};

const DesignGuidelines& designGuidelines();

// The raised exponent set after each closing bracket of the cell (D2 is 0.9 to 1 times the
// square root of D4 x D1). The fraction's own digits are small, so it is set a quarter larger
// than the cell's type, and its top stands this share of a line above the top of the cell's text.
inline const QString kRaisedHalf = QStringLiteral("\u00BD");
inline constexpr double kRaisedScale = 1.25;
inline constexpr double kRaisedLift = 0.4;

// Where the raised "½" go: the distance from the text's left edge to the end of each closing
// bracket, measured with `widthOf` (in its own unit).
QVector<double> bracketEnds(const QString& text,
                            const std::function<double(const QString&)>& widthOf);

// Whether a column's texts are centred (the first three) or left-aligned (the formulas).
bool centredColumn(int column);

} // namespace reference
