#pragma once

#include "AppError.h"
#include "ShapeCatalogue.h"

#include <QList>
#include <QString>
#include <optional>

namespace volume {

// One row of the station's sheet, in sheet order (section_no, then cavity, new rows last).
struct TotalsInputRow {
    std::optional<double> section_no; // nullopt: Null, the row is left out
    std::optional<double> volume;     // nullopt: Null, adds nothing
};

// One line of the totals table, as display texts. An empty weight or cut-off text is a cell
// left empty because the product lacks its density or bar/wire diameter.
struct TotalsLine {
    QString section;
    QString volume; // up to 15 significant digits
    QString weight; // volume x density, single precision
    QString cutoff; // bar length of that volume, single precision
};

struct TotalsSummary {
    QString volume;
    QString weight; // empty without a density
    QString cutoff; // empty without a bar/wire diameter
};

struct TotalsResult {
    // The section lines in the order emitted (without the "Total" line). After an error they
    // are the lines emitted before it; the last may lack its later cells.
    QList<TotalsLine> lines;
    // The "Total" line and the three labels; nullopt when an error stopped the run, the labels
    // then keep their previous captions.
    std::optional<TotalsSummary> totals;
    // Shown once per run when the product lacks a density or a bar/wire diameter.
    std::optional<ShapeMessage> notice;
    // Shown as an "Error: " box titled "Update Total".
    std::optional<AppError> error;
};

// Per-section volume, weight and cut-off length of a station.
//
// Groups are runs of consecutive rows with the same section number (a section that comes back
// later opens a new line); the running section starts at 1 with volume 0, so a station without
// usable rows, or whose first section is not 1, starts with the line "1" 0 0 0.
// Weight = V x density; cut-off = V x 4 x 7 / (d^2 x 22), d the wire diameter (pi = 22/7).
// The totals are single-precision sums of the texts shown, not of the unrounded values.
// A missing density or a wire diameter of 0 leaves those cells and totals empty and sets
// `notice`. A section number outside the 16-bit range stops the run with an Overflow error.
TotalsResult Update_Total(const QList<TotalsInputRow>& rows, std::optional<double> density,
                          float wireDia);

} // namespace volume
