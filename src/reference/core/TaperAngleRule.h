#pragma once

#include <QString>
#include <optional>

namespace reference {

// The recommended taper angle per side of a single taper insert, in degrees, from the ratio
// r = L / D2 of the insert's length to its top diameter (both in mm, as typed). The ratio is
// taken in single precision and compared with the band bounds 0.5, 0.75, 1, 1.25, 1.5, 1.75
// and 2; each band includes its upper bound, the first also its lower bound:
//   0.5..0.75 "6 - 8", ..1 "5 - 6", ..1.25 "4 - 5", ..1.5 "3 - 4", ..1.75 "2", ..2 "1.5",
//   above 2 "1".
// nullopt means "leave the recommendation as it is": L or D2 empty, either not a complete
// number (".", "1.2.3"), D2 zero, a ratio that is not finite, or a ratio below 0.5.
std::optional<QString> recommendedTaperAngle(const QString& lengthText, const QString& topDiaText);

} // namespace reference
