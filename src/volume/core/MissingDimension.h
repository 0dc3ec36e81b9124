#pragma once

#include "volume/core/ShapeCatalogue.h"

#include <optional>

namespace volume {

// "Calc Missing" on a station other than the equalizing one.
//
// Cold forming keeps the volume from station to station, so a section must hold the volume of
// the same section in the equalizing station. The row's signed volume must therefore be
//     needed = equalizingSectionVolume - otherRowsOfSection
// where otherRowsOfSection is the sum of the stored volumes of the section's other rows on this
// station (cavities stored negative). A solid row needs `needed` above 0, a cavity row below 0.
// The dimension then follows from Calc_Dimen's rules with the row's height treated as missing.
//
// equalizingSectionVolume: nullopt when the equalizing station has no such section.
// Done: writes volume := needed first, then Calc_Dimen's writes.
// CheckFailed: nothing is written; `message` says why (no such section, a shape without a
// missing-dimension rule, no volume left for the part, a cavity where the section lacks volume,
// a dimension not given yet, or
// Calc_Dimen's own check). Error: an overflow, shown titled "Calc Missing".
CalcResult Calc_Missing(const Working& row, bool cavity,
                        std::optional<double> equalizingSectionVolume, double otherRowsOfSection);

} // namespace volume
