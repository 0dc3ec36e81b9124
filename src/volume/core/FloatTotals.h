#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace volume {

// One row of the equalizing station's per-section sums, as the query grouped by section_no
// returns it (a cavity's volume is stored negative and lowers its section's sum).
struct FloatInputRow {
    std::optional<double> section_no; // nullopt: the rows without a section number
    std::optional<double> volumeSum;  // nullopt: every volume of the section is Null
};

struct FloatRow {
    QString section; // empty for the rows without a section number
    QString volume;  // the sum in single precision; empty for a Null sum
    QString weight;  // sum x density in single precision; empty for a Null sum or density
};

struct FloatTotalsResult {
    QList<FloatRow> rows; // sorted by section, the rows without a section number first
    QString totalVolume;
    QString totalWeight; // empty without a density
};

// The floating window's table of the equalizing station.
//
// The totals are those of stationSum() and singleText(): the section sums added once, the weight
// that sum x density, each rounded once (empty when too large). A Null sum, or a sum too large
// for single precision, shows an empty cell and adds nothing.
FloatTotalsResult floatTotals(QList<FloatInputRow> rows, std::optional<double> density);

} // namespace volume
