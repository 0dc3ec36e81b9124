#pragma once

#include "platform/core/AppError.h"
#include "volume/core/ShapeCatalogue.h"
#include "volume/core/StationTotals.h"

#include <QHash>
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

struct TotalsResult {
    // The section lines in ascending order (without the "Total" line). After an error they are
    // the lines formatted before it, the last perhaps lacking its later cells; none when a
    // section number is out of range.
    QList<TotalsLine> lines;
    // The "Total" line and the three labels; nullopt when an error stopped the run, the labels
    // then show no number.
    std::optional<TotalsSummary> totals;
    // Shown once per run when the product lacks a density or a bar/wire diameter.
    std::optional<ShapeMessage> notice;
    // Shown as an "Error: " box titled "Update Total".
    std::optional<AppError> error;
};

// Per-section volume, weight and cut-off length of a station.
//
// One line per section number that a row holds, in ascending order, whatever the order of the
// rows; a section without rows has no line, so a station without usable rows shows the total
// alone. A row with an empty volume still gives its section a line.
// Weight = V x density; cut-off = V x 4 x 7 / (d^2 x 22), d the wire diameter (pi = 22/7).
// The totals are those of stationTotals(): the volumes of every row with a section number added
// once, rounded once. A value of a line or a total beyond the single-precision range stops the
// run with an Overflow error whose words name it (tooLargeToShow()).
// A missing density or a wire diameter of 0 leaves those cells and totals empty and sets
// `notice`. A section number outside the 16-bit range stops the run with an Overflow error.
TotalsResult Update_Total(const QList<TotalsInputRow>& rows, std::optional<double> density,
                          float wireDia);

// Update_Total for a sheet whose totals are computed again after every edit, with the same
// results: a line whose section number and volume sum are those of a line of the previous run
// is taken from that run instead of being formatted again, so an edit costs the formatting of
// the lines it changed.
class SectionTotals {
public:
    SectionTotals(std::optional<double> density = std::nullopt, float wireDia = 0);
    TotalsResult update(const QList<TotalsInputRow>& rows);

private:
    std::optional<double> m_density;
    float m_wireDia;
    // The lines of the last run, by section number and the bits of the volume sum.
    QHash<QPair<qint16, quint64>, TotalsLine> m_lines;
};

} // namespace volume
